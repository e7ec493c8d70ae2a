// Runs one piece of work in parts on a few threads that live for the whole program, and returns
// when every part is done. The 3D renderers use it to project and cull large meshes: the parts
// only read what they share and write their own buffers.
#pragma once

#include <cstddef>
#include <functional>

namespace engine {

class WorkSplitter {
public:
    // How many parts Run splits into: the calling thread and the helper threads.
    static std::size_t Parts();
    // Calls work(part) for every part from 0 to Parts() - 1, part 0 on the calling thread.
    static void Run(const std::function<void(std::size_t part)>& work);
};

}  // namespace engine
