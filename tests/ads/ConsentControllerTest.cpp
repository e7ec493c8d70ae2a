/*
 * Checks how ConsentController decides whether ad consent is required: by the service's reply,
 * failing that by the stored answer, and with neither as required. The fixture steps the
 * controller's waiting routine frame by frame while a local HTTP server plays the service. The
 * bypass delay counts frame time but the server answers in wall time, so tests sleep between
 * frames to receive the reply and skip the sleep to reach the bypass first.
 */
#include "ads/ConsentController.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <thread>

#include "core/PreferenceKey.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "platform/LocalHttpServer.h"
#include "platform/PreferenceStore.h"

using namespace std::chrono_literals;

namespace {

// A consent controller on its own object, a fresh preference store and a stepped clock.
class ConsentStart : public ::testing::Test {
protected:
    // At this rate the five-second bypass takes about 150 steps.
    static constexpr float FrameSeconds = 1.f / 30.f;

    void SetUp() override {
        engine::Time::Reset();
        engine::Log::SetEcho(false);
        // Set before the controller exists, so whatever it reads or writes goes to this test's
        // store.
        platform::PreferenceStore::SetCurrent(_store.get());
        consent = engine::Object::Create("ConsentController")->AddComponent<ConsentController>();
        _waiter = engine::Object::Create("Waiter")->AddComponent<Waiter>();
    }
    void TearDown() override {
        platform::PreferenceStore::SetCurrent(nullptr);
        engine::Log::SetEcho(true);
    }

    void Step() {
        _scene.Update(FrameSeconds);
        _scene.EndFrame();
    }
    // Starts the wait as the start sequence does; each frame also lets the wall clock run a little,
    // so that an answer from the local server arrives well before the bypass delay of frame time.
    void StartWaiting() { _waiting = _waiter->StartRoutine(consent->WaitForRequiresConsent()); }
    bool Waiting() const { return _waiting.IsRunning(); }
    // With 10 ms of sleep per frame, the 150 frames up to the bypass last at least 1.5 seconds of
    // wall time. The cap of 400 is reached only if the wait never ends, so callers still check
    // Waiting() afterwards.
    void StepWhileWaiting(int maxFrames = 400) {
        for (int frame = 0; frame < maxFrames && Waiting(); ++frame) {
            std::this_thread::sleep_for(10ms);
            Step();
        }
    }
    void StepFrames(int frames) {
        for (int i = 0; i < frames; ++i) Step();
    }
    // Keeps a missing key apart from a stored 0, which means that consent was not required.
    std::optional<int> StoredAnswer() const {
        if (!_store->HasKey(PreferenceKey::PreviouslyRequiredAdConsent)) return std::nullopt;
        return _store->GetInt(PreferenceKey::PreviouslyRequiredAdConsent);
    }

    struct Waiter : engine::Component {};

    engine::Scene _scene;
    std::unique_ptr<platform::PreferenceStore> _store = platform::PreferenceStore::InMemory();
    ConsentController* consent = nullptr;
    Waiter* _waiter = nullptr;
    engine::RoutineHandle _waiting;
};

}  // namespace

TEST(ConsentAnswer, OnlyAnObjectWhoseValueIsFalseMeansNoConsentIsNeeded) {
    struct Case {
        const char* text;
        bool requiresConsent;
    };
    // The rows fit one rule: the text between the first colon and the next one, or the end, must
    // be exactly "false}". A space, a newline or a second value breaks the match, and whatever
    // does not match counts as consent required.
    const Case cases[] = {
        {"{\"is_request_in_eea_or_unknown\":false}", false},
        {"{\"is_request_in_eea_or_unknown\":true}", true},
        {"{\"is_request_in_eea_or_unknown\": false}", true},
        {"{\"is_request_in_eea_or_unknown\":false}\n", true},
        {"{\"a\":false,\"b\":false}", true},
        {"{\"a\":false}:more", false},
        {"false}", true},
        {":false}", false},
        {"", true},
        {"<html>gateway timeout</html>", true},
    };
    for (const Case& c : cases) EXPECT_EQ(ConsentController::ParseEUjsonStringToBool(c.text), c.requiresConsent) << c.text;
}

TEST(ConsentAnswer, TheServiceIsAskedOverHttpsUnlessTheSettingNamesItsScheme) {
    EXPECT_EQ(ConsentController::RequestUrl(""), "");
    EXPECT_EQ(ConsentController::RequestUrl("consent.example.org"), "https://consent.example.org/getconfig/pubvendors");
    // A named scheme is kept, which lets the tests below use a plain http server, and a trailing
    // slash is not doubled.
    EXPECT_EQ(ConsentController::RequestUrl("http://127.0.0.1:8080/"), "http://127.0.0.1:8080/getconfig/pubvendors");
}

TEST_F(ConsentStart, WithoutAHostTheStoredAnswerDecidesAndNoneStoredMeansRequired) {
    struct Case {
        std::optional<int> stored;
        bool requiresConsent;
    };
    for (Case c : {Case{std::nullopt, true}, Case{1, true}, Case{0, false}}) {
        _store->DeleteAll();
        if (c.stored) _store->SetInt(PreferenceKey::PreviouslyRequiredAdConsent, *c.stored);
        // The rows share one controller, so the finished flag left by the row before has to be
        // cleared.
        consent->hasRequestRequiresConsentCompleted = false;
        StartWaiting();
        StepFrames(2);
        EXPECT_FALSE(Waiting());
        EXPECT_EQ(consent->requiresConsent, c.requiresConsent);
        EXPECT_EQ(StoredAnswer(), c.stored) << "nothing new is stored without an answer";
    }
}

TEST_F(ConsentStart, TheServicesAnswerDecidesAndIsRemembered) {
    struct Case {
        const char* body;
        bool requiresConsent;
    };
    for (Case c : {Case{"{\"is_request_in_eea_or_unknown\":false}", false}, Case{"{\"is_request_in_eea_or_unknown\":true}", true}}) {
        LocalHttpServer server({200, c.body});
        // Stores the opposite of the coming reply, so the checks pass only if the service's answer
        // wins and replaces it.
        _store->SetInt(PreferenceKey::PreviouslyRequiredAdConsent, c.requiresConsent ? 0 : 1);
        consent->consentHost = server.BaseUrl();
        consent->hasRequestRequiresConsentCompleted = false;
        StartWaiting();
        StepWhileWaiting();
        EXPECT_FALSE(Waiting());
        EXPECT_EQ(consent->requiresConsent, c.requiresConsent) << c.body;
        EXPECT_EQ(StoredAnswer(), c.requiresConsent ? 1 : 0) << c.body;
        EXPECT_EQ(server.Paths(), std::vector<std::string>{"/getconfig/pubvendors"});
    }
}

TEST_F(ConsentStart, AFailedRequestFallsBackToTheLastAnswer) {
    // The body alone would parse as no consent needed. The row with nothing stored still expects
    // consent to be required, which proves that the body of a failed reply is ignored.
    LocalHttpServer failing({503, "{\"a\":false}"});
    struct Case {
        std::string host;
        std::optional<int> stored;
        bool requiresConsent;
    };
    const Case cases[] = {
        {failing.BaseUrl(), 0, false},
        {failing.BaseUrl(), std::nullopt, true},
        {LocalHttpServer::RefusingUrl(), 0, false},
        {LocalHttpServer::RefusingUrl(), std::nullopt, true},
    };
    for (const Case& c : cases) {
        _store->DeleteAll();
        if (c.stored) _store->SetInt(PreferenceKey::PreviouslyRequiredAdConsent, *c.stored);
        consent->consentHost = c.host;
        consent->hasRequestRequiresConsentCompleted = false;
        StartWaiting();
        StepWhileWaiting();
        EXPECT_FALSE(Waiting()) << c.host;
        EXPECT_EQ(consent->requiresConsent, c.requiresConsent) << c.host;
        // A failure neither creates nor changes the stored answer, so a fallback is not mistaken
        // for the service's word at the next start.
        EXPECT_EQ(StoredAnswer(), c.stored) << c.host;
    }
}

TEST_F(ConsentStart, ASilentServiceIsBypassedAfterFiveSecondsAndALateAnswerStillCounts) {
    LocalHttpServer slow({200, "{\"is_request_in_eea_or_unknown\":false}", 600ms});
    consent->consentHost = slow.BaseUrl();
    StartWaiting();

    // Frames run far faster than the wall clock here, so only the bypass can end the wait.
    int frames = static_cast<int>(ConsentController::BypassSeconds / FrameSeconds);
    // The wait must still run after 148 frames and be over after 152; the margin absorbs rounding
    // and the frame in which the routine starts.
    StepFrames(frames - 2);
    EXPECT_TRUE(Waiting()) << "the wait lasts five seconds of frame time";
    StepFrames(4);
    EXPECT_FALSE(Waiting());
    EXPECT_TRUE(consent->requiresConsent) << "nothing stored: required";
    EXPECT_EQ(StoredAnswer(), std::nullopt);

    // The answer that arrives later updates the flag and the stored answer for the next start.
    for (int frame = 0; frame < 300 && StoredAnswer() == std::nullopt; ++frame) {
        // Up to 300 rounds of 10 ms allow at least 3 seconds for a reply that is due after 600 ms.
        std::this_thread::sleep_for(10ms);
        Step();
    }
    // The request outlives the wait that gave up on it, and its reply turns the fallback value
    // true into false.
    EXPECT_FALSE(consent->requiresConsent);
    EXPECT_EQ(StoredAnswer(), 0);
}
