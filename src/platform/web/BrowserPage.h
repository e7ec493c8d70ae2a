// What the game asks of the browser page it runs in, and what it tells the page: the safe areas
// of a notched phone, the page title, the copy of the player's files into IndexedDB, and the
// moments a test or benchmark waits for (a menu shown, a frame's time, a script's end, a failure).
// The page's side is in src/app/web/page.js.
#pragma once

#include <string>

namespace platform::web {

// The safe-area insets of the page, in CSS pixels.
struct ScreenInsets {
    float left = 0, top = 0, right = 0, bottom = 0;
};
ScreenInsets SafeAreaInsets();

void SetTitle(const std::string& title);

// Copies the player's folder into the browser's persistent storage; a copy asked for while one
// runs follows it, so the last write always reaches the storage.
void SyncPlayerFiles();

void AnnounceMenu(const std::string& menu);
void AnnounceFrame(double milliseconds);
void AnnounceScenarioEnd(int exitCode);
void AnnounceFailure(const std::string& message);

}  // namespace platform::web
