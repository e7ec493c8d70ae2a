// The central component: the current language and the language table, the edition's regions and
// topic lists, the settings read from the game data and the references to the scene objects of
// every screen (null until the scene builder sets them). Reached through GameController::Instance.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Routine.h"
#include "engine/Math.h"
#include "platform/DeviceInfo.h"
#include "quiz/GameMode.h"
#include "quiz/QuizSettings.h"

namespace engine {
class Object;
class Sprite;
}
class IQuiz;
class Language;
class Region;
class RegionGroup;
class Topic;

class GameController : public engine::Component {
public:
    static inline GameController* Instance = nullptr;
    ~GameController() override;

    // Build switch of the store-capture mode; set by the program before the scene starts.
    static inline bool IsAutoPlayTestBuild = false;

    // The current language. Setting it stores its name, raises the language change and logs it.
    ::Language* Language() const { return _language; }
    void SetLanguage(::Language* language);

    std::map<int, ::Language*> IndexedLanguages;
    // The languages in index order.
    std::vector<::Language*> Languages() const;

    const std::vector<Region*>& Regions() const { return _regions; }
    void SetRegions(std::vector<Region*> regions) { _regions = std::move(regions); }
    RegionGroup* allRegionsGroup = nullptr;

    const std::vector<Topic*>& StandardTopics() const { return _standardTopics; }
    const std::vector<Topic*>& CustomTopics() const { return _customTopics; }
    void GenerateStandardTopicsList();
    void GenerateCustomTopicsList();

    Topic* RegionName() const;
    Topic* MapImg() const;
    Topic* FlagImg() const;
    Topic* CapitalName() const;
    Topic* LargestCityName() const;
    Topic* ShieldImg() const;
    Topic* BirdImg() const;
    Topic* FlowerImg() const;
    Topic* TwoLetterCode() const;
    Topic* Random() const;
    Topic* MapLocation() const;

    // The two modes, compared by address, and the choices of the next run.
    const GameMode* StandardGameMode() const { return &_standardGameMode; }
    const GameMode* CustomGameMode() const { return &_customGameMode; }
    ::QuizSettings& QuizSettings() { return _quizSettings; }
    const ::QuizSettings& QuizSettings() const { return _quizSettings; }
    IQuiz* LocationQuiz() const { return _locatonQuiz; }
    IQuiz* MultipleChoiceQuiz() const { return _mulitpleChoiceQuiz; }
    void SetQuizzes(IQuiz* locationQuiz, IQuiz* multipleChoiceQuiz) {
        _locatonQuiz = locationQuiz;
        _mulitpleChoiceQuiz = multipleChoiceQuiz;
    }

    bool IsGlobe() const { return _isGlobe; }
    void SetIsGlobe(bool globe) { _isGlobe = globe; }
    // Only the world edition shows the region group menu.
    bool EnableSelectRegionGroupMenu();

    bool showOceanMapQue = true;
    bool showOceanMapAns = true;
    engine::Color fadedBlack{0, 0, 0, 0.2f};
    engine::Color fadedBlack2{0, 0, 0, 0.1f};
    std::vector<float> mapClampValues;
    std::vector<float> mapMinMaxScale;
    engine::Vector3 menu7_MapPos;

    std::shared_ptr<engine::Sprite> nameSymbol;
    // The edition's rich-text sprite sets of the name topic's symbol (spritesets/SymbolColorized_…
    // and any other set but the logo); empty when it ships none.
    std::vector<std::shared_ptr<engine::Sprite>> greyNameSymbolAsset, colorizedNameSymbolAsset;

    // Raised for every new question of the multiple-choice and the find-on-map quiz.
    engine::Event<> OnNewMCQuestion;
    engine::Event<> OnNewLocationQuestion;
    // The marks of right and wrong answers and the mark of a question still open.
    std::shared_ptr<engine::Sprite> correctWhiteImageFaded, incorrectWhiteImageFaded, questionMarkSprite;
    // A tick and a cross in the current palette's colours (the scene makes them again when it changes).
    std::shared_ptr<engine::Sprite> correctBadge, incorrectBadge;

    // Scene references the core reads or writes.
    engine::Object* background = nullptr;
    engine::Object* q_Locations_Zoom = nullptr;
    engine::Object* m3_RegionInfo_Shield = nullptr;
    engine::Object* m3_RegionInfo_Map = nullptr;
    engine::Object* m3_RegionInfo_Magnify = nullptr;
    engine::Object* m3_HighScore = nullptr;
    engine::Object* m8_Title_PhotoCredits = nullptr;
    // The pictures of the consent title's <sprite=N> (spritesets/Logo_…); empty when none ships.
    std::vector<std::shared_ptr<engine::Sprite>> m12_AdConsent_Title_SpriteAsset;

    // Before loading: tall screens get a larger background; the location zoom buttons show only
    // on iOS-like platforms with data under a top-level "Users" folder.
    void Initialize();
    static bool ShowLocationZoomButtons(std::string_view dataPath, platform::Platform platform);

    Region* CodeToRegion(std::string_view code) const;
    // Compared with the names of the first language only.
    Region* NameToRegion(std::string_view name) const;

    // "Guadeloupe (France)" gives "France"; a name without exactly one bracket gives "".
    static std::string ReturnBracketedText(std::string_view text);

    // The press of a small button: down to pressScale, then the way back to 1 is started on the
    // controller and the routine ends without waiting for it.
    engine::Routine ClickSmallButtonLerp(engine::Object* obj, float pressScale, float speed);

    // The publisher's privacy-policy page (the edition's setting "privacyPolicyPage"); empty when
    // the edition names none.
    std::string privacyPolicyPage;
    // Opens that page in the system browser; does nothing without one.
    void ClickPrivacyPolicy();

protected:
    void Awake() override { Instance = this; }

private:
    std::vector<Topic*> GenerateTopicList(bool includeRegionName, bool includeRandom) const;

    ::Language* _language = nullptr;
    std::vector<Region*> _regions;
    std::vector<Topic*> _standardTopics;
    std::vector<Topic*> _customTopics;
    bool _isGlobe = false;
    GameMode _standardGameMode{GameMode::StandardId};
    GameMode _customGameMode{GameMode::CustomId};
    ::QuizSettings _quizSettings;
    IQuiz* _locatonQuiz = nullptr;
    IQuiz* _mulitpleChoiceQuiz = nullptr;
    std::optional<bool> _enableSelectRegionGroupMenu;
};
