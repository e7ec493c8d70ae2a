/*
 * Takes objects and components through their lives and compares the calls that each component
 * receives with an expected list. Life writes its calls to a trace owned by the test, and Take
 * hands that trace over and empties it, so a check covers only what happened since the last one.
 * Step runs a frame, while adding, activating, moving and destroying reach the components at once,
 * without one. Further tests cover sibling order, lookups by name, path and type, and which scene
 * is current.
 */
#include "engine/Object.h"

#include "engine/Component.h"
#include "engine/SteppedScene.h"

using namespace engine;

namespace {

using Trace = std::vector<std::string>;

// Writes every lifecycle call as "<label>.<call>".
class Life : public Component {
public:
    Life(Trace& trace, std::string label) : _trace(trace), _label(std::move(label)) {}

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void OnDisable() override { Note("OnDisable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* call) { _trace.push_back(_label + "." + call); }
    // Belongs to the test and must outlive the component, which still writes to it in OnDestroy.
    Trace& _trace;
    std::string _label;
};

// On its first Update adds a component to another object, or destroys it.
class Meddler : public Component {
public:
    Meddler(Object& target, Trace& trace, bool destroy) : _target(target), _trace(trace), _destroy(destroy) {}

protected:
    void Update() override {
        // Acts in one frame only; otherwise every further Step would add another component.
        if (_done) return;
        _done = true;
        if (_destroy) Object::Destroy(&_target);
        else _target.AddComponent<Life>(_trace, "New");
    }

private:
    Object& _target;
    Trace& _trace;
    bool _destroy;
    bool _done = false;
};

class Marker : public Component {};

std::vector<std::string> Names(const Object* parent) {
    std::vector<std::string> names;
    for (int i = 0; i < parent->ChildCount(); ++i) names.push_back(parent->Child(i)->Name());
    return names;
}

class ObjectTest : public SteppedScene {
protected:
    // The trace is a member of this class and dies before the scene in the base class does.
    // Destroying the objects here lets their last OnDisable and OnDestroy calls write to a trace
    // that still exists.
    ~ObjectTest() override { DestroyEverything(); }
    Trace trace;

    // Leaves an empty trace behind, so one check never sees the calls of the one before.
    Trace Take() { return std::exchange(trace, {}); }
};

}  // namespace

TEST_F(ObjectTest, ComponentsGoThroughTheirLifecycleInOrder) {
    Object* parent = Object::Create("Parent");
    Object* child = Object::Create("Child", parent);
    parent->AddComponent<Life>(trace, "P");
    child->AddComponent<Life>(trace, "C");
    // Awake and OnEnable run inside AddComponent, before any frame.
    EXPECT_EQ(Take(), (Trace{"P.Awake", "P.OnEnable", "C.Awake", "C.OnEnable"}));

    Step();
    // Each phase passes over all components before the next begins: C has started before P gets
    // its first Update.
    EXPECT_EQ(Take(), (Trace{"P.Start", "C.Start", "P.Update", "C.Update", "P.LateUpdate", "C.LateUpdate"}));

    parent->SetActive(false);
    EXPECT_EQ(Take(), (Trace{"P.OnDisable", "C.OnDisable"}));
    // The child keeps its own active flag and is off only through its parent, which is why
    // activating the parent brings it back.
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_FALSE(child->ActiveInHierarchy());
    Step();
    EXPECT_EQ(Take(), Trace{});

    parent->SetActive(true);
    Step();
    // Awake and Start happen once in a component's life, so only OnEnable comes again.
    EXPECT_EQ(Take(), (Trace{"P.OnEnable", "C.OnEnable", "P.Update", "C.Update", "P.LateUpdate", "C.LateUpdate"}));

    Object::Destroy(parent);
    // All components are disabled before the first OnDestroy, so none is destroyed while another
    // in the same tree is still enabled.
    EXPECT_EQ(Take(), (Trace{"P.OnDisable", "C.OnDisable", "P.OnDestroy", "C.OnDestroy"}));
    EXPECT_TRUE(child->IsDestroyed());
    // Runs Update and EndFrame apart instead of calling Step, to look at the scene between them:
    // the destroyed root gets no calls but stays listed until EndFrame.
    scene.Update(FrameSeconds);
    EXPECT_EQ(Take(), Trace{});
    EXPECT_EQ(scene.Roots().size(), 1u) << "removed only at the end of the frame";
    scene.EndFrame();
    EXPECT_TRUE(scene.Roots().empty());
}

TEST_F(ObjectTest, AnInactiveObjectsComponentsWakeWhenItIsFirstActivated) {
    Object* object = Object::Create("Later");
    object->SetActive(false);
    object->AddComponent<Life>(trace, "L");
    Step();
    EXPECT_EQ(Take(), Trace{});
    object->SetActive(true);
    Step();
    // Awake was put off as well, not just Start, so the whole life begins with the first
    // activation.
    EXPECT_EQ(Take(), (Trace{"L.Awake", "L.OnEnable", "L.Start", "L.Update", "L.LateUpdate"}));
}

TEST_F(ObjectTest, ADisabledComponentIsAwakeButNeitherStartedNorUpdated) {
    Object* object = Object::Create("Object");
    auto* life = object->AddComponent<Life>(trace, "L");
    life->SetEnabled(false);
    Step();
    // The component was enabled when it was added, hence the OnEnable before the OnDisable. Start
    // waits until a frame finds it enabled.
    EXPECT_EQ(Take(), (Trace{"L.Awake", "L.OnEnable", "L.OnDisable"}));
    life->SetEnabled(true);
    Step();
    EXPECT_EQ(Take(), (Trace{"L.OnEnable", "L.Start", "L.Update", "L.LateUpdate"}));
}

TEST_F(ObjectTest, AComponentAddedDuringAFrameStartsBeforeItsFirstUpdateInTheNext) {
    Object* target = Object::Create("Target");
    Object::Create("Meddler")->AddComponent<Meddler>(*target, trace, false);
    Step();
    // Awake and OnEnable come at once, inside the Meddler's Update, but the new component gets no
    // other call in this frame, not even LateUpdate.
    EXPECT_EQ(Take(), (Trace{"New.Awake", "New.OnEnable"}));
    Step();
    EXPECT_EQ(Take(), (Trace{"New.Start", "New.Update", "New.LateUpdate"}));
}

TEST_F(ObjectTest, AnObjectDestroyedDuringUpdateIsNotUpdatedAfterwards) {
    Object* victim = Object::Create("Victim");
    Object::Create("Meddler")->AddComponent<Meddler>(*victim, trace, true);
    victim->AddComponent<Life>(trace, "V");
    // Drops the Awake and OnEnable calls from adding the component.
    Take();
    Step();
    // The Meddler's component was added first and updates first. V has already started with the
    // others, but is gone before its own Update.
    EXPECT_EQ(Take(), (Trace{"V.Start", "V.OnDisable", "V.OnDestroy"}));
    EXPECT_EQ(scene.Find("Victim", true), nullptr);
}

TEST_F(ObjectTest, MovingUnderAnInactiveParentDisablesAndMovingBackEnables) {
    Object* hidden = Object::Create("Hidden");
    hidden->SetActive(false);
    Object* object = Object::Create("Object");
    object->AddComponent<Life>(trace, "O");
    Take();
    object->SetParent(hidden);
    // The object's own active flag never changes here; the inactive parent alone disables it.
    EXPECT_EQ(Take(), Trace{"O.OnDisable"});
    object->SetParent(nullptr);
    EXPECT_EQ(Take(), Trace{"O.OnEnable"});
    // An object moved out to the top level goes behind the existing roots.
    EXPECT_EQ(scene.Roots().back().get(), object);
}

TEST_F(ObjectTest, SiblingIndexesOrderTheChildren) {
    Object* parent = Object::Create("Parent");
    Object* a = Object::Create("A", parent);
    Object::Create("B", parent);
    Object* c = Object::Create("C", parent);
    EXPECT_EQ(c->SiblingIndex(), 2);

    c->SetSiblingIndex(0);
    EXPECT_EQ(Names(parent), (std::vector<std::string>{"C", "A", "B"}));
    a->SetAsLastSibling();
    EXPECT_EQ(Names(parent), (std::vector<std::string>{"C", "B", "A"}));
    a->SetAsFirstSibling();
    // An index past the end means the last place: A, C, B becomes A, B, C.
    c->SetSiblingIndex(99);
    EXPECT_EQ(Names(parent), (std::vector<std::string>{"A", "B", "C"}));
    // A root that gains a parent is added behind the children already there.
    Object::Create("D")->SetParent(parent);
    EXPECT_EQ(Names(parent), (std::vector<std::string>{"A", "B", "C", "D"}));
    EXPECT_EQ(parent->Child(3)->SiblingIndex(), 3);
}

TEST_F(ObjectTest, ChildrenAreFoundByNameAndByPath) {
    Object* root = Object::Create("Root");
    Object* menu = Object::Create("Menu", root);
    Object* panel = Object::Create("Panel", menu);
    Object* button = Object::Create("Button", panel);
    Object::Create("Button", root);
    // FindChild and FindDescendant still pass through the inactive panel below; only the
    // scene-wide Find needs its second argument to see it.
    panel->SetActive(false);

    EXPECT_EQ(root->FindChild("Menu"), menu);
    EXPECT_EQ(root->FindChild("Menu/Panel/Button"), button);
    EXPECT_EQ(root->FindChild("Menu/Missing/Button"), nullptr);
    EXPECT_EQ(root->FindChild("Panel"), nullptr) << "only direct children by name";
    // Searches at any depth but only below the menu, so the other Button, directly under the root,
    // cannot be the result.
    EXPECT_EQ(menu->FindDescendant("Button"), button);
    EXPECT_EQ(button->Path(), "Root/Menu/Panel/Button");
    EXPECT_EQ(scene.Find("Panel"), nullptr) << "inactive";
    EXPECT_EQ(scene.Find("Panel", true), panel);
}

TEST_F(ObjectTest, ComponentsInChildrenIncludeInactiveOnesOnlyWhenAsked) {
    Object* root = Object::Create("Root");
    Object* hidden = Object::Create("Hidden", root);
    Object* inHidden = Object::Create("InHidden", hidden);
    Object* shown = Object::Create("Shown", root);
    Marker* markers[] = {root->AddComponent<Marker>(), hidden->AddComponent<Marker>(),
                         inHidden->AddComponent<Marker>(), shown->AddComponent<Marker>(),
                         shown->AddComponent<Marker>()};
    hidden->SetActive(false);

    // Results come parent first and then child by child, with two components on one object in the
    // order they were added.
    EXPECT_EQ(root->GetComponentsInChildren<Marker>(), (std::vector<Marker*>{markers[0], markers[3], markers[4]}));
    EXPECT_EQ(root->GetComponentsInChildren<Marker>(true), std::vector<Marker*>(std::begin(markers), std::end(markers)));
    EXPECT_TRUE(inHidden->GetComponentsInChildren<Marker>().empty()) << "active itself, but not in the hierarchy";
    EXPECT_EQ(inHidden->GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(inHidden->GetComponentInChildren<Marker>(true), markers[2]);
    // The upward search begins with the object itself and, unlike the downward one, finds a marker
    // that is inactive in the hierarchy.
    EXPECT_EQ(inHidden->GetComponentInParent<Marker>(), markers[2]);
}

TEST_F(ObjectTest, EndingTheSceneDisablesAndDestroysEveryComponent) {
    {
        // A new scene becomes the current one, so Object::Create puts the object here and not in
        // the fixture's scene. The closing brace ends it.
        Scene inner;
        Object* object = Object::Create("InInner");
        object->AddComponent<Life>(trace, "I");
        EXPECT_EQ(&object->GetScene(), &inner);
        Take();
    }
    EXPECT_EQ(Take(), (Trace{"I.OnDisable", "I.OnDestroy"}));
    // The trace could still be written because it outlives the inner scene, and the fixture's
    // scene is current again.
    EXPECT_EQ(&Scene::Current(), &scene);
}

TEST_F(ObjectTest, ScenesMayEndInAnyOrder) {
    auto second = std::make_unique<Scene>();
    auto third = std::make_unique<Scene>();
    EXPECT_EQ(&Scene::Current(), third.get());
    // Ending a scene that is not the current one leaves the current one alone. When the third ends
    // as well, the second is skipped and the fixture's scene follows.
    second.reset();
    EXPECT_EQ(&Scene::Current(), third.get());
    third.reset();
    EXPECT_EQ(&Scene::Current(), &scene);
    EXPECT_EQ(&Object::Create("Here")->GetScene(), &scene);
}

TEST_F(ObjectTest, ComponentLookupsFollowAddingAndRemoving) {
    // Given an object asked for a component it does not have yet
    Object* object = Object::Create("Lookups");
    // A lookup that kept this null as its answer would fail the next check, after the component is
    // added.
    EXPECT_EQ(object->GetComponent<Marker>(), nullptr);

    // When one is added, it is found; a second of the kind leaves the first found
    Marker* first = object->AddComponent<Marker>();
    EXPECT_EQ(object->GetComponent<Marker>(), first);
    // A lookup by base type finds derived components too, and here also returns the first one
    // added.
    EXPECT_EQ(object->GetComponent<Component>(), first);
    Marker* second = object->AddComponent<Marker>();
    EXPECT_EQ(object->GetComponent<Marker>(), first);

    // When the first goes, the second is found; when both go, none
    object->RemoveComponent(first);
    EXPECT_EQ(object->GetComponent<Marker>(), second);
    object->RemoveComponent(second);
    EXPECT_EQ(object->GetComponent<Marker>(), nullptr);
    EXPECT_EQ(object->GetComponent<Component>(), nullptr);
}
