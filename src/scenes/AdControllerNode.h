#pragma once

// Puts the ad orchestration and its network adapter under the main controller's node of every
// boot scene built from now on (once per process, however often it is called).
void RegisterAdControllerNode();
