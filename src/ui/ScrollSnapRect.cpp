/*
 * Turns a scroll view's free movement into whole pages. DelayedStart finds the components and has
 * SetPagePositions work out one content position per page; until then the list is empty and
 * requests to change page do nothing. SetPage jumps to a position, while LerpToPage only records a
 * target that Update approaches frame by frame. The drag handlers stop a running glide, measure
 * the gesture and end in a new glide. The current page changes when a glide starts, not when it
 * arrives.
 */
#include "ui/ScrollSnapRect.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "platform/PreferenceStore.h"

using engine::Vector2;

// A clone gets its own _alive token from the member initializer; sharing the original's would keep
// that object's click handlers active after its destruction. Found components, page positions and
// listener ids are left at their defaults too.
ScrollSnapRect::ScrollSnapRect(const ScrollSnapRect& other)
    : Cloneable(other),
      fastSwipeThresholdTime(other.fastSwipeThresholdTime),
      fastSwipeThresholdDistance(other.fastSwipeThresholdDistance),
      decelerationRate(other.decelerationRate),
      prevButton(other.prevButton),
      nextButton(other.nextButton),
      _defaultPage(other._defaultPage),
      _pageKey(other._pageKey) {}

ScrollSnapRect::~ScrollSnapRect() = default;

void ScrollSnapRect::RemapReferences(const engine::CloneMap& map) {
    map.RemapInPlace(prevButton);
    map.RemapInPlace(nextButton);
}

void ScrollSnapRect::DelayedStart() {
    _prevButton = prevButton ? prevButton->GetComponent<engine::ui::Button>() : nullptr;
    _nextButton = nextButton ? nextButton->GetComponent<engine::ui::Button>() : nullptr;

    _scrollViewComponent = GetComponent<engine::ui::ScrollView>();
    if (!_scrollViewComponent) {
        engine::Log::Error("A paging view has no scroll view: " + GetObject().Path());
        return;
    }
    _scrollViewRect = &Transform();
    engine::Object* content = _scrollViewComponent->Content();
    _container = content ? &content->Transform() : nullptr;
    _pageCount = content ? content->ChildCount() : 0;

    bool horizontal = _scrollViewComponent->Horizontal(), vertical = _scrollViewComponent->Vertical();
    // Equal flags mean both directions or neither, so they cannot decide the paging axis.
    if (horizontal == vertical) {
        engine::Log::Warning("Confusing setting of horizontal/vertical direction. Default set to horizontal.");
        _horizontal = true;
    } else {
        _horizontal = horizontal;
    }

    _lerp = false;
    SetPagePositions();

    // Started again after its pages were rebuilt: one click must still turn one page.
    DetachButtons();
    std::weak_ptr<bool> alive = _alive;
    if (_nextButton) {
        _nextListener = _nextButton->OnClick().Add([this, alive] {
            if (!alive.expired()) ClickNextButton();
        });
        _listenedNext = _nextButton;
    }
    if (_prevButton) {
        _prevListener = _prevButton->OnClick().Add([this, alive] {
            if (!alive.expired()) ClickPreviousButton();
        });
        _listenedPrev = _prevButton;
    }
}

// Works on the buttons that were actually subscribed to, because DelayedStart has already
// overwritten _nextButton and _prevButton, perhaps with different ones, by the time it calls this.
void ScrollSnapRect::DetachButtons() {
    if (_listenedNext) _listenedNext->OnClick().Remove(_nextListener);
    if (_listenedPrev) _listenedPrev->OnClick().Remove(_prevListener);
    _listenedNext = _listenedPrev = nullptr;
}

void ScrollSnapRect::SetPagePositions() {
    if (!_container || !_scrollViewRect) return;
    int size;
    if (_horizontal) {
        engine::Rect safe = engine::Screen::SafeArea();
        float aspect = safe.height > 0 ? safe.width / safe.height : 0;
        float w = _scrollViewRect->Size().x;
        // Screens wider than 9:16 show a little of the neighbouring pages' margins otherwise.
        if (aspect > 0.5625f) w *= 1.1f;
        size = static_cast<int>(w);
        _container->SetSizeDelta({static_cast<float>(_pageCount * size), 0});
    } else {
        size = static_cast<int>(_scrollViewRect->Size().y);
        _container->SetSizeDelta({0, static_cast<float>(_pageCount * size)});
    }
    // One page size is also the upper limit for a fast swipe; a longer drag goes to the nearest
    // page instead.
    _fastSwipeThresholdMaxLimit = size;

    _pagePositions.clear();
    int total = _pageCount * size;
    for (int i = 0; i < _pageCount; ++i) {
        // Page centres are laid out around the content's middle, then negated, since the content
        // must move opposite to the page it shows. Three horizontal pages of size 400 have centres
        // -400, 0 and 400, giving content positions 400, 0 and -400. Vertically the centres run
        // from top to bottom, so the content positions rise instead: -400, 0, 400.
        Vector2 anchored = _horizontal ? Vector2(static_cast<float>(size / 2 - total / 2 + i * size), 0)
                                       : Vector2(0, static_cast<float>(total / 2 - size / 2 - i * size));
        _pagePositions.push_back(-anchored);
    }
}

// Recomputes the layout only; the content position and the current page stay as they were.
void ScrollSnapRect::SetPageCount(int count) {
    _pageCount = count;
    SetPagePositions();
}

// Setting the page that is already current raises no event. This does not move the content;
// SetPage and LerpToPage do that around it.
void ScrollSnapRect::SetCurrentPage(int page) {
    if (page != _currentPage) m_PageChangeEvent.Invoke(_currentPage, page, _pageCount);
    _currentPage = page;
}

Vector2 ScrollSnapRect::ContentPosition() const { return _container ? _container->AnchoredPosition() : Vector2{}; }

void ScrollSnapRect::SetContentPosition(Vector2 position) {
    if (_container) _container->SetAnchoredPosition(position);
}

void ScrollSnapRect::SetPage(int aPageIndex) {
    if (_pagePositions.empty()) return;
    aPageIndex = std::clamp(aPageIndex, 0, static_cast<int>(_pagePositions.size()) - 1);
    SetContentPosition(_pagePositions[aPageIndex]);
    SetCurrentPage(aPageIndex);
    UpdatePrevNextButtons(aPageIndex);
}

int ScrollSnapRect::LerpToPage(int aPageIndex) {
    if (_pagePositions.empty()) return _currentPage;
    aPageIndex = std::clamp(aPageIndex, 0, static_cast<int>(_pagePositions.size()) - 1);
    _lerpTo = _pagePositions[aPageIndex];
    _lerp = true;
    // Set at once, so that another click during the glide counts on from the target page.
    SetCurrentPage(aPageIndex);
    return aPageIndex;
}

void ScrollSnapRect::Update() {
    if (!_lerp || !_container) return;
    // Covers a share of the remaining distance each frame: at rate 10 and a frame of 0.02 s, a
    // fifth of it. The cap at 1 keeps a long frame from overshooting the target.
    float t = std::min(decelerationRate * engine::Time::DeltaTime(), 1.f);
    Vector2 position = ContentPosition();
    position = position + (_lerpTo - position) * t;
    Vector2 rest = _lerpTo - position;
    // Steps that shrink with the distance would come to rest only very slowly, so within half a
    // unit (0.25 is the square of 0.5) the content is put exactly on the target. Clearing the
    // velocity keeps the scroll view from carrying on with its own movement.
    if (rest.x * rest.x + rest.y * rest.y < 0.25f) {
        position = _lerpTo;
        _lerp = false;
        if (_scrollViewComponent) _scrollViewComponent->SetVelocity({0, 0});
    }
    SetContentPosition(position);
}

void ScrollSnapRect::SetInteractable(engine::ui::Button* button, bool interactable) {
    if (button) button->SetInteractable(interactable);
}

void ScrollSnapRect::NextScreen() {
    int page = _currentPage;
    // The result is clamped: on the last of three pages, asking for page 3 returns 2, which equals
    // the old page, so no sound plays and the next button is disabled.
    int now = LerpToPage(page + 1);
    if (now != page) PlayScrollerSound();
    SetInteractable(_nextButton, now != _pageCount - 1);
    SetInteractable(_prevButton, true);
}

void ScrollSnapRect::PreviousScreen() {
    int page = _currentPage;
    int now = LerpToPage(page - 1);
    if (now != page) PlayScrollerSound();
    SetInteractable(_prevButton, now != 0);
    SetInteractable(_nextButton, true);
}

void ScrollSnapRect::ClickNextButton() {
    // Only button clicks ask CanClick; swipes call NextScreen and PreviousScreen directly.
    if (!CanClick || CanClick()) NextScreen();
}

void ScrollSnapRect::ClickPreviousButton() {
    if (!CanClick || CanClick()) PreviousScreen();
}

void ScrollSnapRect::UpdatePrevNextButtons(int page) {
    if (page == _pageCount - 1) {
        SetInteractable(_nextButton, false);
        SetInteractable(_prevButton, true);
    } else {
        SetInteractable(_nextButton, true);
        SetInteractable(_prevButton, page != 0);
    }
}

void ScrollSnapRect::PlayScrollerSound() {
    if (PlayScrollerAudio) PlayScrollerAudio();
}

int ScrollSnapRect::GetNearestPage() const {
    if (_pagePositions.empty()) return _currentPage;
    Vector2 position = ContentPosition();
    int nearest = 0;
    float best = 0;
    for (int i = 0; i < static_cast<int>(_pagePositions.size()); ++i) {
        Vector2 d = _pagePositions[i] - position;
        float squared = d.x * d.x + d.y * d.y;
        // The first page seeds the comparison, and the strict test gives a tie to the lower index.
        if (i == 0 || squared < best) {
            best = squared;
            nearest = i;
        }
    }
    return nearest;
}

std::vector<int> ScrollSnapRect::NearestPages() const {
    std::vector<int> pages(_pagePositions.size());
    for (int i = 0; i < static_cast<int>(pages.size()); ++i) pages[i] = i;
    float x = ContentPosition().x;
    // With the content at x 150 and pages at 400, 0 and -400, the distances are 250, 150 and 550,
    // so the order is 1, 0, 2. The stable sort keeps equally distant pages in index order.
    std::stable_sort(pages.begin(), pages.end(), [&](int a, int b) {
        return std::fabs(x - _pagePositions[a].x) < std::fabs(x - _pagePositions[b].x);
    });
    return pages;
}

void ScrollSnapRect::SavePage() {
    if (_pageKey.empty()) return;
    platform::PreferenceStore::Current().SetInt(_pageKey, _currentPage);
}

void ScrollSnapRect::LoadPage() {
    int page = _pageKey.empty() ? _defaultPage : platform::PreferenceStore::Current().GetInt(_pageKey, _defaultPage);
    // A stored page may no longer exist. It falls back to the first page here, before SetPage
    // would clamp it to the last: 5 of 3 pages gives 0, not 2.
    if (page < 0 || page > _pageCount - 1) page = 0;
    SetPage(page);
}

void ScrollSnapRect::OnBeginDrag(engine::ui::PointerEventData&) {
    // Without this, Update would keep pulling the content towards the old target against the
    // finger.
    _lerp = false;
    _dragging = false;
}

void ScrollSnapRect::OnDrag(engine::ui::PointerEventData&) {
    m_DragEvent.Invoke();
    // Start time and position are taken at the first movement of a drag; OnBeginDrag clears the
    // flag so that each drag measures afresh.
    if (!_dragging) {
        _dragging = true;
        _timeStamp = engine::Time::UnscaledTime();
        _startPosition = ContentPosition();
    }
}

void ScrollSnapRect::OnEndDrag(engine::ui::PointerEventData&) {
    Vector2 position = ContentPosition();
    // Positive means forward on either axis: page positions fall with the index horizontally but
    // rise vertically, hence the swapped operands. Moving from x 400 to 250 gives 150; done in 0.2
    // s with the default thresholds and a page size of 400, that turns to the next page.
    float d = _horizontal ? _startPosition.x - position.x : position.y - _startPosition.y;
    float took = static_cast<float>(engine::Time::UnscaledTime() - _timeStamp);
    float distance = std::fabs(d);
    if (took < fastSwipeThresholdTime && distance > static_cast<float>(fastSwipeThresholdDistance) &&
        distance < static_cast<float>(_fastSwipeThresholdMaxLimit)) {
        if (d > 0)
            NextScreen();
        else
            PreviousScreen();
    } else {
        int page = LerpToPage(GetNearestPage());
        if (page == 0) {
            SetInteractable(_prevButton, false);
            SetInteractable(_nextButton, true);
        } else {
            SetInteractable(_prevButton, true);
            SetInteractable(_nextButton, page != _pageCount - 1);
        }
    }
    _dragging = false;
}
