// Picture credits: the nine licences the edition's pictures may be used under, how the content
// files name them, and the list of every credited picture that the picture-credits menu shows,
// headed by the edition's plain statement of its content's licences when it has one. The rows of
// that list are scene objects; CreateCreditRow and CreateStatementRow build them when the scene
// provides them, and the list's content is sized to hold them all.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Licence.h"
#include "engine/Component.h"

namespace engine {
class Object;
class Sprite;
namespace ui {
class Text;
}
}
class RegionAttribute;

class AttributionController : public engine::Component {
public:
    static inline AttributionController* Instance = nullptr;
    ~AttributionController() override;

    // Scene-configured logos; the web pages live on this host (an edition setting may change it).
    std::shared_ptr<engine::Sprite> licencePublicDomainImg, licenceCCBYImg, licenceCCBYSAImg;
    std::string licenceHost = "creativecommons.org";
    // Where the edition's map, names and pictures come from and under which licences (the
    // edition setting "contentLicences"); empty: the list holds the picture credits alone.
    std::string contentLicences;

    // The scrolling list's content, laid out by a grid of one column (scene-configured).
    engine::Object* m8_Scroll_Content = nullptr;

    std::vector<RegionAttribute*> regionAttributesWithAttributions;
    std::vector<engine::ui::Text*> photographerTitles;

    void InitializeLicences();
    const std::vector<std::unique_ptr<Licence>>& Licences() const { return _licences; }
    // Both the plain name ("CC BY-SA 3.0") and the compact one ("CCBYSAThree") are accepted;
    // anything else is the public domain.
    const Licence* StringToLicence(std::string_view name) const;
    const Licence* FindByName(std::string_view shownName) const;

    // Builds one row of the credit list and returns its photographer title text.
    std::function<engine::ui::Text*(RegionAttribute&)> CreateCreditRow;
    // Builds the row that shows the content statement.
    std::function<void(const std::string&)> CreateStatementRow;
    // Builds every row (once) under m8_Scroll_Content, the statement first, and makes the content
    // rows × (cell height + spacing) high, its top at the top of the view.
    void InitializeAttributionObjects();
    static float ListHeight(std::size_t rowCount, float cellHeight, float spacing) {
        return static_cast<float>(rowCount) * (cellHeight + spacing);
    }
    // The rows keep the places the grid gave them; the grid stops laying out every frame.
    void KeepRowPositions();

    // Bound to the licence button of every row: opens the web page of the licence that the
    // tapped row names (its last text). The public domain has no page and opens nothing.
    static void ClickLicence();

protected:
    void Awake() override { Instance = this; }

private:
    std::vector<std::unique_ptr<Licence>> _licences;
    bool _rowsBuilt = false;
};
