#pragma once
// Every scene of the game by name and build index, and what each one is built of.

namespace km {

class App;
class Engine;

void AddScenes(Engine& engine, App& app);

}  // namespace km
