// Reports the start and the end of every quiz run to the analytics service, so the publisher sees
// which quizzes, topics, groups and levels are played. It keeps no state of its own: each event
// is read from the game controller's quiz settings at the moment it is sent.
#pragma once

#include "ads/AnalyticsService.h"

class GameAnalytics {
public:
    // "startStandard" or "startCustom"; raised by each quiz's begin event.
    static void BeginQuizEvent();
    // "endStandard" or "endCustom"; sent by the end menu once the level-up is decided.
    static void FinishQuizEvent();

    // Where events go; null (the default) sends nothing.
    static void SetService(IAnalyticsService* service) { _service = service; }
    static IAnalyticsService* Service() { return _service; }

private:
    static void GameEvent(bool isStart);
    // The event of the current run as the settings stand now.
    static AnalyticsEvent MakeEvent(bool isStart);

    static inline IAnalyticsService* _service = nullptr;
};
