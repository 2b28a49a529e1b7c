/*
 * Checks who owns what in the engine's containers, and how they order and look up their contents.
 * Tracked objects start out owned by the autorelease pool and are put into an array, dictionary or
 * set; draining the pool then leaves the container as their only owner, so a freed flag shows the
 * moment it lets go. Containers come from the pool too, so a test that drains midway must retain
 * its container first. Further tests compare a long run of array edits with a plain vector, and
 * cover string parsing, formatting and boxed values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <vector>

#include "CoreTestSupport.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/Set.h"
#include "engine/String.h"
#include "engine/Values.h"

namespace {

using core_test::Tracked;
using engine::Array;
using engine::AutoreleasePool;
using engine::Dictionary;
using engine::Ref;

// Tracked objects report into flags of the test body: each case drains the
// pool before its flags go out of scope.
class ContainersTest : public ::testing::Test {
protected:
    // Runs after the test body has returned, when its local flags no longer exist. It therefore
    // only suits objects that report to no flag; tests with tracked objects empty the pool
    // themselves before they end.
    void TearDown() override { drain(); }
    static void drain() { AutoreleasePool::getInstance()->clear(); }

    // A tracked object owned only by the pool.
    Tracked* pooled(bool* freed) { return static_cast<Tracked*>((new Tracked(freed))->autorelease()); }
};

TEST_F(ContainersTest, ArrayHoldsItsElementsAcrossTheDrainAndReleasesWhatItRemoves) {
    bool firstFreed, secondFreed, thirdFreed;
    Array* array = Array::create();
    // Without this the drain below would free the array together with its elements.
    array->retain();
    Ref* first = pooled(&firstFreed);
    Ref* second = pooled(&secondFreed);
    Ref* third = pooled(&thirdFreed);
    array->addObject(first);
    array->addObject(second);
    array->addObject(third);
    AutoreleasePool::getInstance()->clear();
    EXPECT_FALSE(firstFreed || secondFreed || thirdFreed);

    // The pool's references are gone, so the array's is the last one and removal frees the object
    // at once, with no further drain.
    array->removeObject(second);
    EXPECT_TRUE(secondFreed);
    // Index 0 is still the first object, as the removed one stood behind it. The third then moves
    // down from index 1 to 0.
    array->removeObjectAtIndex(0);
    EXPECT_TRUE(firstFreed);
    EXPECT_EQ(array->count(), 1u);
    EXPECT_EQ(array->objectAtIndex(0), third);

    array->release();
    EXPECT_TRUE(thirdFreed);
}

// The first half lets an unretained array die with the pool, the second keeps one alive. Flags a
// and b are used twice, which works because each new tracked object sets its flag back to false.
TEST_F(ContainersTest, ArrayRemoveAllAndReplaceReleaseTheOldElements) {
    bool a, b, c;
    Array* array = Array::create();
    Ref* first = pooled(&a);
    array->addObject(first);
    array->addObject(pooled(&b));
    AutoreleasePool::getInstance()->clear();  // the array is gone, not retained
    EXPECT_TRUE(a && b);

    // The old pointer is dangling after the drain, so a new array is made instead of reusing it.
    array = Array::create();
    array->retain();
    array->addObject(pooled(&a));
    array->addObject(pooled(&b));
    AutoreleasePool::getInstance()->clear();
    array->replaceObjectAtIndex(0, pooled(&c));
    // Takes the pool's reference from the replacement, so that c stays false only because the
    // array retains it and turns true when the array is emptied.
    AutoreleasePool::getInstance()->clear();
    EXPECT_TRUE(a);
    EXPECT_FALSE(c);
    array->removeAllObjects();
    EXPECT_TRUE(b && c);
    EXPECT_EQ(array->count(), 0u);
    array->release();
}

// The same object may fill several slots, each with a reference of its own, so giving up one slot
// leaves the other valid. After the removal the count is 2: the pool and the remaining slot. The
// drain releases the array as well, and with it the last slot's reference.
TEST_F(ContainersTest, ArrayKeepsOneReferencePerOccurrence) {
    bool freed;
    Ref* object = pooled(&freed);
    Array* array = Array::create();
    array->addObject(object);
    array->addObject(object);
    EXPECT_EQ(object->getReferenceCount(), 3u);  // pool + two slots
    array->removeObject(object);                 // the first identical only
    EXPECT_EQ(array->count(), 1u);
    EXPECT_EQ(object->getReferenceCount(), 2u);
    drain();
    EXPECT_TRUE(freed);
}

TEST_F(ContainersTest, ArrayIndexingAndLookups) {
    bool a, b, c, missingFreed;
    Ref* first = pooled(&a);
    Ref* second = pooled(&b);
    Ref* third = pooled(&c);
    Ref* missing = pooled(&missingFreed);
    // The list of objects ends at nullptr. Inserting at index 1 afterwards pushes the third object
    // from index 1 to 2, which the lookups below rely on.
    Array* array = Array::createWithObjects(first, third, nullptr);
    array->insertObject(second, 1);
    array->insertObject(nullptr, 0);  // refused

    ASSERT_EQ(array->count(), 3u);
    EXPECT_EQ(array->objectAtIndex(0), first);
    EXPECT_EQ(array->objectAtIndex(1), second);
    EXPECT_EQ(array->lastObject(), third);
    EXPECT_EQ(array->objectAtIndex(3), nullptr);
    EXPECT_EQ(array->indexOfObject(third), 2u);
    // An absent object gives npos, the largest unsigned value, so it cannot be mistaken for a real
    // index such as 0.
    EXPECT_EQ(array->indexOfObject(missing), Array::npos);
    EXPECT_EQ(Array::npos, UINT_MAX);
    EXPECT_TRUE(array->containsObject(second));
    EXPECT_FALSE(array->containsObject(missing));

    // Iterators and data() expose the slots as plain pointers in index order, without the refused
    // nullptr.
    std::vector<Ref*> walked(array->begin(), array->end());
    EXPECT_EQ(walked, (std::vector<Ref*>{first, second, third}));
    EXPECT_EQ(array->data()[1], second);

    array->removeObjectAtIndex(7);  // out of range: nothing happens
    array->removeObject(missing);
    EXPECT_EQ(array->count(), 3u);
    EXPECT_EQ(Array::create()->lastObject(), nullptr);
    drain();
    EXPECT_TRUE(a && b && c && missingFreed);
}

// Removing near the front leaves room there that later insertions use: every
// mix of operations at the ends and inside keeps the order a plain list would,
// and each element's references.
TEST_F(ContainersTest, ArrayEditedAtBothEndsAndInsideMatchesAPlainList) {
    // With 64 objects handed out in turn, an object can come round again while it still sits in
    // the array, so duplicates are part of the test.
    bool freed[64];
    std::vector<Ref*> pool;
    for (bool& flag : freed) pool.push_back(pooled(&flag));
    // Never retained, so the pool must not be drained until the test is done with the array.
    Array* array = Array::create();
    std::vector<Ref*> model;
    unsigned next = 0;
    // Makes the same edit on the array and on the model, so the two can be compared after every
    // round. The model does not own its pointers; the pool keeps the objects alive throughout.
    const auto add = [&](unsigned index) {
        Ref* object = pool[next++ % pool.size()];
        array->insertObject(object, index);
        model.insert(model.begin() + std::min<std::size_t>(index, model.size()), object);
    };
    const auto remove = [&](unsigned index) {
        array->removeObjectAtIndex(index);
        model.erase(model.begin() + index);
    };
    for (int i = 0; i < 40; ++i) add(static_cast<unsigned>(i));
    // Seven rounds make four removals and two insertions, so the 40 elements are used up after
    // about twenty such turns. From then on the array is empty or nearly so, which is why the
    // removals and the exchange check the size first.
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE(round);
        const unsigned size = static_cast<unsigned>(model.size());
        switch (round % 7) {
            case 0: case 1: if (size > 0) remove(0); break;                   // from the front
            case 2: add(round % 3 == 0 ? 0 : size / 4); break;                // into the front half
            case 3: if (size > 0) remove(size - 1); break;                    // from the back
            case 4: if (size > 2) remove(size / 3); break;                    // inside
            case 5: add(size); break;                                         // at the end
            case 6:
                if (size > 1) {
                    array->exchangeObjectAtIndex(0, size - 1);
                    std::swap(model.front(), model.back());
                }
                break;
        }
        // Reverses in rounds 49, 99, 149 and 199, so later edits also meet an order that insertion
        // alone did not produce.
        if (round % 50 == 49) {
            array->reverseObjects();
            std::reverse(model.begin(), model.end());
        }
        ASSERT_EQ(array->count(), model.size());
        ASSERT_EQ(std::vector<Ref*>(array->begin(), array->end()), model);
        ASSERT_TRUE(model.empty() || (array->data()[0] == model.front() && array->lastObject() == model.back()));
        if (!model.empty()) {
            // The last object may also stand earlier, and indexOfObject must then give the earlier
            // place, as std::find does.
            const auto first = std::find(model.begin(), model.end(), model.back());
            ASSERT_EQ(array->indexOfObject(model.back()), static_cast<unsigned>(first - model.begin()));
        }
    }
    // Filled from the front alone (children added with falling z), with a few
    // removals at the front and inside on the way.
    while (!array->empty()) array->removeLastObject();
    // Matches the array, which was just emptied from the back; the model has to start the second
    // phase equally empty.
    model.clear();
    // 600 insertions at the front, less 66 removals there and 46 inside, leave 488 slots shared by
    // 64 objects, so many objects hold several slots at once.
    for (int round = 0; round < 600; ++round) {
        SCOPED_TRACE(round);
        add(0);
        if (round % 9 == 8) remove(0);
        if (round % 13 == 12) remove(static_cast<unsigned>(model.size()) / 3);
        ASSERT_EQ(std::vector<Ref*>(array->begin(), array->end()), model);
    }
    // The array holds exactly one reference per slot.
    for (Ref* object : pool) {
        // The 1 is the pool's reference and the rest are the slots found in the model. A missed
        // retain or release anywhere in the edits would show up here.
        EXPECT_EQ(object->getReferenceCount(), 1u + std::count(model.begin(), model.end(), object));
    }
    while (!array->empty()) array->removeObjectAtIndex(0);
    for (Ref* object : pool) EXPECT_EQ(object->getReferenceCount(), 1u);
    drain();
    EXPECT_TRUE(std::all_of(std::begin(freed), std::end(freed), [](bool f) { return f; }));
}

TEST_F(ContainersTest, DictionaryRetainsValuesAndReleasesReplacedAndRemovedOnes) {
    bool first, second, third;
    Dictionary* dictionary = Dictionary::create();
    dictionary->retain();
    dictionary->setObject(pooled(&first), "fish");
    dictionary->setObject(pooled(&second), "item");
    AutoreleasePool::getInstance()->clear();
    EXPECT_FALSE(first || second);

    // The first object has no owner but the dictionary by now, so replacing it frees it. The drain
    // that follows leaves the new one to the dictionary alone, and the count stays 2 as the key
    // already existed.
    dictionary->setObject(pooled(&third), "fish");  // replaces
    AutoreleasePool::getInstance()->clear();
    EXPECT_TRUE(first);
    EXPECT_FALSE(third);
    EXPECT_EQ(dictionary->count(), 2u);

    dictionary->removeObjectForKey("item");
    EXPECT_TRUE(second);
    EXPECT_EQ(dictionary->objectForKey("item"), nullptr);
    dictionary->removeObjectForKey("never set");  // nothing happens
    EXPECT_EQ(dictionary->count(), 1u);

    dictionary->release();
    EXPECT_TRUE(third);
}

// The first key set decides the key type. Later text keys are turned away without effect: the
// count stays 2, a text lookup gives nullptr, and the refused object is left to the pool.
TEST_F(ContainersTest, DictionaryWithIntegerKeysRefusesTextKeys) {
    bool a, b, c;
    Dictionary* dictionary = Dictionary::create();
    Ref* one = pooled(&a);
    Ref* two = pooled(&b);
    dictionary->setObject(one, 1);
    dictionary->setObject(two, -7);
    dictionary->setObject(pooled(&c), "text");

    EXPECT_EQ(dictionary->getKeyType(), Dictionary::KeyType::INTEGER);
    EXPECT_EQ(dictionary->count(), 2u);
    EXPECT_EQ(dictionary->objectForKey(1), one);
    EXPECT_EQ(dictionary->objectForKey(-7), two);
    EXPECT_EQ(dictionary->objectForKey(2), nullptr);
    EXPECT_EQ(dictionary->objectForKey("text"), nullptr);

    Array* keys = dictionary->allKeys();
    ASSERT_EQ(keys->count(), 2u);
    // Integer keys come back boxed as Integer objects, in the order they were set and not by
    // value: 1 before -7.
    EXPECT_EQ(static_cast<engine::Integer*>(keys->objectAtIndex(0))->getValue(), 1);
    EXPECT_EQ(static_cast<engine::Integer*>(keys->objectAtIndex(1))->getValue(), -7);

    dictionary->removeObjectForKey(1);
    EXPECT_EQ(dictionary->objectForKey(-7), two);  // the index survives the shift
    drain();
    EXPECT_TRUE(a && b && c);
}

TEST_F(ContainersTest, DictionaryKeysKeepTheOrderOfFirstSetting) {
    Dictionary* dictionary = Dictionary::create();
    for (const char* key : {"c", "a", "b", "d"}) dictionary->setObject(engine::String::create(key), key);
    // Setting a key again changes its value but not its place, so "a" stays second; removing "b"
    // closes the gap between "a" and "d".
    dictionary->setObject(engine::String::create("again"), "a");
    dictionary->removeObjectForKey("b");

    std::vector<std::string> keys;
    for (Ref* key : *dictionary->allKeys()) keys.push_back(static_cast<engine::String*>(key)->getString());
    EXPECT_EQ(keys, (std::vector<std::string>{"c", "a", "d"}));
    EXPECT_EQ(dictionary->valueForKey("a")->getString(), "again");
    EXPECT_EQ(dictionary->objectForKey("d"), dictionary->valueForKey("d"));
    // valueForKey gives an empty string for an unknown key, where objectForKey gives nullptr, so
    // its result can be used here without a null check.
    EXPECT_EQ(dictionary->valueForKey("missing")->length(), 0u);
}

TEST_F(ContainersTest, SetKeepsDistinctObjectsInOrderAndReleasesRemovedOnes) {
    bool a, b, c;
    engine::Set* set = engine::Set::create();
    set->retain();
    Ref* first = pooled(&a);
    Ref* second = pooled(&b);
    Ref* third = pooled(&c);
    set->addObject(first);
    set->addObject(second);
    // Must neither add an entry nor take another reference. An extra one would keep the object
    // alive after removeAllObjects at the end, and a would stay false.
    set->addObject(first);  // already held
    set->addObject(third);
    AutoreleasePool::getInstance()->clear();

    EXPECT_EQ(set->count(), 3u);
    EXPECT_EQ(set->anyObject(), first);
    EXPECT_EQ(std::vector<Ref*>(set->begin(), set->end()), (std::vector<Ref*>{first, second, third}));

    set->removeObject(second);
    EXPECT_TRUE(b);
    EXPECT_FALSE(set->containsObject(second));
    EXPECT_TRUE(set->containsObject(third));

    // The copy has references of its own to the first and third objects, so releasing the original
    // frees neither.
    engine::Set* copy = set->copy();
    set->release();
    EXPECT_FALSE(a || c);  // the copy holds them
    copy->removeAllObjects();
    EXPECT_TRUE(a && c);
    drain();
}

// A text and what each reading of it must give. Conversion stops at the first character that does
// not fit, so "12abc" reads as 12 and "2.5" as the integer 2. Integers out of range stick at
// INT_MAX or INT_MIN while the double keeps the full value. Empty text, "0" and "false" are false.
struct NumberCase {
    const char* text;
    int intValue;
    double doubleValue;
    bool boolValue;
};

class StringNumbersTest : public ::testing::TestWithParam<NumberCase> {
protected:
    void TearDown() override { AutoreleasePool::getInstance()->clear(); }
};

TEST_P(StringNumbersTest, ReadsTheLeadingNumber) {
    const NumberCase& c = GetParam();
    engine::String* string = engine::String::create(c.text);
    EXPECT_EQ(string->intValue(), c.intValue);
    EXPECT_DOUBLE_EQ(string->doubleValue(), c.doubleValue);
    EXPECT_EQ(string->boolValue(), c.boolValue);
}

INSTANTIATE_TEST_SUITE_P(Texts, StringNumbersTest,
                         ::testing::Values(NumberCase{"42", 42, 42.0, true}, NumberCase{"-3", -3, -3.0, true},
                                           NumberCase{"12abc", 12, 12.0, true}, NumberCase{"", 0, 0.0, false},
                                           NumberCase{"0", 0, 0.0, false}, NumberCase{"false", 0, 0.0, false},
                                           NumberCase{"2.5", 2, 2.5, true},
                                           NumberCase{"99999999999", INT_MAX, 99999999999.0, true},
                                           NumberCase{"-99999999999", INT_MIN, -99999999999.0, true}));

TEST_F(ContainersTest, StringFormatsAndCompares) {
    engine::String* string = engine::String::createWithFormat("water_cap_%d.png", 3);
    EXPECT_STREQ(string->getCString(), "water_cap_3.png");
    EXPECT_EQ(string->compare("water_cap_3.png"), 0);
    EXPECT_LT(string->compare("x"), 0);
    EXPECT_TRUE(string->isEqual(engine::String::create("water_cap_3.png")));
    // An object of another type is unequal, not an error, even though its number appears in the
    // text.
    EXPECT_FALSE(string->isEqual(engine::Integer::create(3)));

    // Long enough to show that formatted text is not cut to a small buffer: 5000 letters plus the
    // exclamation mark make 5001.
    std::string longText(5000, 'a');
    EXPECT_EQ(engine::String::createWithFormat("%s!", longText.c_str())->length(), 5001u);
}

TEST_F(ContainersTest, ValueBoxesHoldTheirValues) {
    EXPECT_EQ(engine::Integer::create(-5)->getValue(), -5);
    EXPECT_DOUBLE_EQ(engine::Double::create(0.25)->getValue(), 0.25);
    EXPECT_TRUE(engine::Bool::create(true)->getValue());
}

}  // namespace
