#pragma once

#include <string>

struct SDL_Renderer;

namespace engine {

// Writes what `renderer` currently holds (its whole output) as a PNG file. False, with a log line
// saying why, when it cannot.
bool WriteRendererPng(SDL_Renderer* renderer, const std::string& path);

}  // namespace engine
