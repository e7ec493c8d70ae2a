/*
 * Forwards each call straight to JavaScript: one function sets the document title, the others call
 * the page's Module.geoquiz object, which must exist before they run. Strings cross as pointers
 * into WebAssembly memory, and UTF8ToString turns them into JavaScript strings during the call, so
 * the caller's text need not outlive it.
 */
#include "platform/web/BrowserPage.h"

#include <emscripten.h>

namespace platform::web {

// The double form of EM_ASM keeps fractions of a pixel, which the integer form would cut off.
ScreenInsets SafeAreaInsets() {
    ScreenInsets insets;
    insets.left = static_cast<float>(EM_ASM_DOUBLE({ return Module.geoquiz.safeInset('left'); }));
    insets.top = static_cast<float>(EM_ASM_DOUBLE({ return Module.geoquiz.safeInset('top'); }));
    insets.right = static_cast<float>(EM_ASM_DOUBLE({ return Module.geoquiz.safeInset('right'); }));
    insets.bottom = static_cast<float>(EM_ASM_DOUBLE({ return Module.geoquiz.safeInset('bottom'); }));
    return insets;
}

void SetTitle(const std::string& title) {
    EM_ASM({ document.title = UTF8ToString($0); }, title.c_str());
}

void SyncPlayerFiles() {
    EM_ASM({ Module.geoquiz.syncPlayerFiles(); });
}

void AnnounceMenu(const std::string& menu) {
    EM_ASM({ Module.geoquiz.menuShown(UTF8ToString($0)); }, menu.c_str());
}

void AnnounceFrame(double milliseconds) {
    EM_ASM({ Module.geoquiz.frameDone($0); }, milliseconds);
}

void AnnounceScenarioEnd(int exitCode) {
    EM_ASM({ Module.geoquiz.scenarioEnded($0); }, exitCode);
}

void AnnounceFailure(const std::string& message) {
    EM_ASM({ Module.geoquiz.failed(UTF8ToString($0)); }, message.c_str());
}

}  // namespace platform::web
