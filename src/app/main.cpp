#include "engine/Scene.h"
int main() { engine::Scene scene; scene.Update(1.f/30); scene.EndFrame(); return 0; }
