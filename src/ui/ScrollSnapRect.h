// Makes a scroll view page through its content's children and always come to rest exactly on a
// page: a short fast swipe turns one page, a slower drag glides to the nearest one, the previous
// and next buttons turn pages, and the page can be kept in the preference store between runs.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/ui/PointerEvents.h"

namespace engine {
class Object;
namespace ui {
class Button;
class ScrollView;
}  // namespace ui
}  // namespace engine

class ScrollSnapRect : public engine::Cloneable<ScrollSnapRect>,
                       public engine::ui::IBeginDragHandler,
                       public engine::ui::IDragHandler,
                       public engine::ui::IEndDragHandler {
public:
    ScrollSnapRect() = default;
    // The copy is inert until its own DelayedStart.
    ScrollSnapRect(const ScrollSnapRect& other);
    ~ScrollSnapRect() override;

    // Whether buttons may act now (the menu framework's click lock); unset: always.
    static inline std::function<bool()> CanClick;
    // Plays the page-turn sound; unset: silent.
    static inline std::function<void()> PlayScrollerAudio;

    float fastSwipeThresholdTime = 0.3f;
    int fastSwipeThresholdDistance = 100;
    float decelerationRate = 10;
    engine::Object* prevButton = nullptr;
    engine::Object* nextButton = nullptr;

    // Old page, new page, page count; raised before CurrentPage changes.
    engine::Event<int, int, int> m_PageChangeEvent;
    engine::Event<> m_DragEvent;

    // Prepares the view once its pages exist.
    void DelayedStart();
    void SetPage(int aPageIndex);
    // Starts a glide to the page; returns the page clamped to the pages there are.
    int LerpToPage(int aPageIndex);
    void NextScreen();
    void PreviousScreen();
    void SavePage();
    void LoadPage();

    // Every page index, nearest to the content's horizontal position first.
    std::vector<int> NearestPages() const;

    int CurrentPage() const { return _currentPage; }
    void SetCurrentPage(int page);
    int PageCount() const { return _pageCount; }
    void SetPageCount(int count);
    int DefaultPage() const { return _defaultPage; }
    void SetDefaultPage(int page) { _defaultPage = page; }
    const std::string& PageKey() const { return _pageKey; }
    void SetPageKey(std::string key) { _pageKey = std::move(key); }
    engine::ui::ScrollView* ScrollView() const { return _scrollViewComponent; }

    bool IsHorizontal() const { return _horizontal; }
    bool IsGliding() const { return _lerp; }
    bool IsDragging() const { return _dragging; }
    const std::vector<engine::Vector2>& PagePositions() const { return _pagePositions; }
    int FastSwipeThresholdMaxLimit() const { return _fastSwipeThresholdMaxLimit; }

    void OnBeginDrag(engine::ui::PointerEventData& eventData) override;
    void OnDrag(engine::ui::PointerEventData& eventData) override;
    void OnEndDrag(engine::ui::PointerEventData& eventData) override;

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Update() override;

private:
    void SetPagePositions();
    void ClickNextButton();
    void ClickPreviousButton();
    void UpdatePrevNextButtons(int page);
    int GetNearestPage() const;
    void PlayScrollerSound();
    engine::Vector2 ContentPosition() const;
    void SetContentPosition(engine::Vector2 position);
    void SetInteractable(engine::ui::Button* button, bool interactable);
    void DetachButtons();

    int _fastSwipeThresholdMaxLimit = 0;
    engine::ui::Button* _prevButton = nullptr;
    engine::ui::Button* _nextButton = nullptr;
    engine::ui::ScrollView* _scrollViewComponent = nullptr;
    engine::Transform* _scrollViewRect = nullptr;
    engine::Transform* _container = nullptr;
    bool _horizontal = true;
    int _pageCount = 0;
    int _currentPage = 0;
    bool _lerp = false;
    engine::Vector2 _lerpTo;
    std::vector<engine::Vector2> _pagePositions;
    bool _dragging = false;
    double _timeStamp = 0;
    engine::Vector2 _startPosition;
    int _defaultPage = 0;
    std::string _pageKey;
    engine::Event<>::Id _prevListener = 0, _nextListener = 0;
    engine::ui::Button* _listenedPrev = nullptr;
    engine::ui::Button* _listenedNext = nullptr;
    // Gone with this component, so that a button outliving it does nothing.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
