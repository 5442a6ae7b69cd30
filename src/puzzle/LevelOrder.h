#pragma once

#include <string>

// Where a level stands in ConfigGame.LevelOrderList, for set-up that runs without the level flow
// (tools, single-level runs): the position of the level's id, or -1 when the order lacks it.
int LevelIndexFromOrder(const std::string& levelId);

// The level id a scene name plays: the name itself when the order holds it; for a variant scene
// ("Level7_Xmas") the id it varies (by ConfigGame.LevelSpecialDic, else the part before the last "_"
// when the order holds that); otherwise the name itself.
std::string LevelIdOfScene(const std::string& sceneName);
