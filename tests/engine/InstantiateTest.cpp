/*
 * Checks that Object::Instantiate makes a working copy of a template with its children and
 * components. Components that derive from Cloneable are copied, and RemapReferences then turns
 * pointers into the template into pointers into the copy. The fixture builds one card with a label
 * inside it and a title outside it, so both cases can be compared.
 */
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/SteppedScene.h"

using namespace engine;

namespace {

class Label : public Cloneable<Label> {
public:
    std::string text;
    Event<> Clicked;
};

// Refers to things inside its own template and outside it.
class Card : public Cloneable<Card> {
public:
    Object* labelObject = nullptr;
    Label* label = nullptr;
    engine::Transform* labelTransform = nullptr;
    Object* titleObject = nullptr;
    Label* title = nullptr;
    bool sawOwnLabelOnAwake = false;

    // Every pointer member needs a line here, or the copy would go on pointing into its template.
    // The title's pointers lie outside the template and stay as they are.
    void RemapReferences(const CloneMap& map) override {
        map.RemapInPlace(labelObject);
        map.RemapInPlace(label);
        map.RemapInPlace(labelTransform);
        map.RemapInPlace(titleObject);
        map.RemapInPlace(title);
    }

protected:
    // Records whether the label already belonged to this card at the moment of waking, which shows
    // that remapping comes before Awake.
    void Awake() override { sawOwnLabelOnAwake = labelObject && labelObject->IsChildOf(GetObject()); }
};

// Derives from Component directly and not from Cloneable, so it offers no way to copy it.
class NotCopyable : public Component {};

class InstantiateTest : public SteppedScene {
protected:
    // The members below are initialised before this body runs, in the order they are declared, so
    // cardTemplate exists when card is added to it.
    InstantiateTest() {
        titleObject->AddComponent<Label>()->text = "Title";
        Object* labelObject = Object::Create("Label", cardTemplate);
        Label* label = labelObject->AddComponent<Label>();
        label->text = "Bern";
        // An empty listener, there only to be counted on the original and missed on the copy.
        label->Clicked.Add([] {});
        card->labelObject = labelObject;
        card->label = label;
        card->labelTransform = &labelObject->Transform();
        card->titleObject = titleObject;
        card->title = titleObject->GetComponent<Label>();
        cardTemplate->Transform().SetLocalPosition({5, 6, 0});
        // Copies take over this state, so they stay asleep until a test activates them.
        cardTemplate->SetActive(false);
    }

    Object* titleObject = Object::Create("Title");
    Object* container = Object::Create("Container");
    Object* cardTemplate = Object::Create("CardTemplate");
    Card* card = cardTemplate->AddComponent<Card>();
};

}  // namespace

TEST_F(InstantiateTest, TheCopysReferencesPointInsideTheCopyAndAtTheSameThingsOutside) {
    Object* copy = Object::Instantiate(*cardTemplate, container);
    ASSERT_NE(copy, cardTemplate);
    EXPECT_EQ(copy->Parent(), container);
    EXPECT_EQ(copy->Name(), "CardTemplate");
    EXPECT_EQ(copy->Transform().LocalPosition(), (Vector3{5, 6, 0}));

    Card* copied = copy->GetComponent<Card>();
    ASSERT_NE(copied, nullptr);
    Object* copiedLabelObject = copy->FindChild("Label");
    ASSERT_NE(copiedLabelObject, nullptr);
    EXPECT_EQ(copied->labelObject, copiedLabelObject);
    EXPECT_EQ(copied->label, copiedLabelObject->GetComponent<Label>());
    EXPECT_EQ(copied->labelTransform, &copiedLabelObject->Transform());
    EXPECT_EQ(copied->label->text, "Bern");
    EXPECT_EQ(copied->titleObject, titleObject);
    EXPECT_EQ(copied->title, titleObject->GetComponent<Label>());

    EXPECT_EQ(card->labelObject->Parent(), cardTemplate) << "the template is untouched";
    EXPECT_EQ(card->label->Clicked.Count(), 1u);
    EXPECT_EQ(copied->label->Clicked.Count(), 0u) << "listeners belong to the original";
}

TEST_F(InstantiateTest, ACopyOfAnInactiveTemplateWakesWithItsReferencesAlreadyPointingAtTheCopies) {
    Object* copy = Object::Instantiate(*cardTemplate, container);
    Card* copied = copy->GetComponent<Card>();
    // A copy of an inactive template is inactive too, and its Awake waits for SetActive.
    EXPECT_FALSE(copy->ActiveSelf());
    EXPECT_FALSE(copied->sawOwnLabelOnAwake);
    copy->SetActive(true);
    EXPECT_TRUE(copied->sawOwnLabelOnAwake);
    EXPECT_FALSE(card->sawOwnLabelOnAwake) << "the template never woke";
}

TEST_F(InstantiateTest, AComponentThatCannotBeCopiedIsLeftOutWithAnError) {
    cardTemplate->AddComponent<NotCopyable>();
    Object* copy = Object::Instantiate(*cardTemplate, container);
    EXPECT_EQ(copy->GetComponent<NotCopyable>(), nullptr);
    EXPECT_NE(copy->GetComponent<Card>(), nullptr);
    // One error is logged for the component left out, and the rest of the object is copied as
    // usual.
    EXPECT_EQ(Logged(LogType::Error).size(), 1u);
}

TEST_F(InstantiateTest, ACopyPlacedInsideItsOriginalIsCopiedOnce) {
    cardTemplate->SetActive(true);
    Object* copy = Object::Instantiate(*cardTemplate, cardTemplate);
    EXPECT_EQ(copy->Parent(), cardTemplate);
    // The template now holds its label and the copy. The copy holds just a label, which shows that
    // it was not copied into itself.
    ASSERT_EQ(cardTemplate->ChildCount(), 2);
    EXPECT_EQ(copy->ChildCount(), 1);
    EXPECT_EQ(copy->GetComponent<Card>()->labelObject, copy->FindChild("Label"));
}
