// Shared set-up of the core tests: a scene with the core components, a store in memory, and
// fixture editions copied to a temporary folder so a test can damage its own copy.
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "core/CoreServices.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "platform/DeviceInfo.h"
#include "platform/PreferenceStore.h"

namespace coretest {

inline std::filesystem::path Fixture(const std::string& name) { return std::filesystem::path(GEOQUIZ_FIXTURES) / name; }

inline std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

inline void WriteText(const std::filesystem::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
}

// Replaces the first occurrence of a piece of text in a file of the edition copy.
inline void Replace(const std::filesystem::path& file, const std::string& from, const std::string& to) {
    std::string text = ReadText(file);
    std::size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from << " not in " << file;
    text.replace(at, from.size(), to);
    WriteText(file, text);
}

class CoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Log::ClearRecent();
        _savedDevice = platform::DeviceInfo::Current();
        _store = platform::PreferenceStore::InMemory();
        platform::PreferenceStore::SetCurrent(_store.get());
        _scene = std::make_unique<engine::Scene>();
        core = std::make_unique<CoreServices>();
    }
    void TearDown() override {
        core.reset();
        _scene.reset();
        platform::PreferenceStore::SetCurrent(nullptr);
        platform::DeviceInfo::Current() = _savedDevice;
        for (const auto& folder : _copies) std::filesystem::remove_all(folder);
        engine::Log::SetEcho(true);
    }

    // A private copy of a fixture edition.
    std::filesystem::path CopyOf(const std::string& name) {
        auto folder = std::filesystem::temp_directory_path() /
                      ("geoquiz-core-" + name + "-" + std::to_string(::getpid()) + "-" + std::to_string(_copies.size()));
        std::filesystem::remove_all(folder);
        std::filesystem::copy(Fixture(name), folder, std::filesystem::copy_options::recursive);
        _copies.push_back(folder);
        return folder;
    }

    platform::PreferenceStore& Store() { return *_store; }

    std::unique_ptr<CoreServices> core;

private:
    platform::DeviceInfo _savedDevice;
    std::unique_ptr<platform::PreferenceStore> _store;
    std::unique_ptr<engine::Scene> _scene;
    std::vector<std::filesystem::path> _copies;
};

// True when some error names the file (by its ending), the row and the cell, and says the words.
inline bool HasError(const ContentErrors& errors, const std::string& fileEnd, int row, int cell, const std::string& words) {
    for (const ContentError& e : errors.All()) {
        bool fileMatches = e.file.size() >= fileEnd.size() && e.file.compare(e.file.size() - fileEnd.size(), fileEnd.size(), fileEnd) == 0;
        if (fileMatches && e.row == row && e.cell == cell && e.message.find(words) != std::string::npos) return true;
    }
    return false;
}

}  // namespace coretest
