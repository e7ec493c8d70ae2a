// The scenario action "tap-key KEY": taps the front-most visible element that can be pressed and
// whose text comes from that translation key, so scripts read the same in every language.
#pragma once

class TapKeyAction {
public:
    static void Register();
};
