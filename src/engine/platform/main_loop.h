#pragma once

namespace engine {

class Engine;

// Runs an engine that has a window, in real time, until the window is closed or the game asks to quit.
void RunMainLoop(Engine& engine);

}  // namespace engine
