/*
 * Checks how StoreArrays packs arrays, longs and bools into the plain string and int entries of a
 * KeyValueStore. The tests look at the raw entries as well as the values read back, because a
 * round trip alone would pass with any layout that writer and reader share. They also pin what
 * happens at the edges: a refused write keeps the old value, and a damaged or absent array reads
 * as empty.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/store.h"
#include "state/store_arrays.h"

namespace km {
namespace {

// The folder is declared first: it must exist when the store is made and is removed only after the
// store is gone.
class StoreArraysTest : public testing::Test {
 protected:
  QTemporaryDir dir;
  KeyValueStore store{dir.path()};
};

TEST_F(StoreArraysTest, ArraysAreStoredInTheirExactLayout) {
  StoreArrays::SetIntArray(store, "i", {1, 256});
  StoreArrays::SetIntArray(store, "ie", {});
  StoreArrays::SetFloatArray(store, "f", {1.5f});
  StoreArrays::SetBoolArray(store, "b", {true, false, true});
  StoreArrays::SetBoolArray(store, "be", {});
  StoreArrays::SetStringArray(store, "s", {"ab", ""});
  StoreArrays::SetStringArray(store, "bar", {"a|b"});
  StoreArrays::SetStringArray(store, "se", {});
  const std::pair<const char*, const char*> expected[] = {
      {"i", "AQEAAAAAAQAA"}, {"ie", "AQ=="},   {"f", "AAAAwD8="},   {"b", "AgMAAAAF"},
      {"be", "AgAAAAA="},    {"s", "AwIA|ab"}, {"bar", "AwM=|a|b"}, {"se", "Aw==|"}};
  // A failure here means that entries written earlier in this layout may no longer be readable.
  for (auto [key, text] : expected) EXPECT_EQ(store.GetString(key), text) << key;

  EXPECT_EQ(StoreArrays::GetIntArray(store, "i"), (QList<int>{1, 256}));
  EXPECT_EQ(StoreArrays::GetFloatArray(store, "f"), (QList<float>{1.5f}));
  EXPECT_EQ(StoreArrays::GetBoolArray(store, "b"), (QList<bool>{true, false, true}));
  // The text contains the separator itself. It survives because the strings are cut by their
  // announced lengths, not at each bar.
  EXPECT_EQ(StoreArrays::GetStringArray(store, "bar"), (QStringList{"a|b"}));
  EXPECT_EQ(StoreArrays::GetStringArray(store, "se"), QStringList{});
}

TEST_F(StoreArraysTest, LongStringsAndNullsAreRefusedAndTheOldValueStays) {
  ASSERT_TRUE(StoreArrays::SetStringArray(store, "s", {QString(255, 'x')}));
  // 255 code units is the longest string accepted; one more refuses the whole array.
  EXPECT_FALSE(StoreArrays::SetStringArray(store, "s", {QString(256, 'x')}));
  // A null string is refused, though the empty string in the test above is stored. The good "a"
  // before it is not written either.
  EXPECT_FALSE(StoreArrays::SetStringArray(store, "s", {"a", QString()}));
  EXPECT_EQ(StoreArrays::GetStringArray(store, "s"), QStringList{QString(255, 'x')});
}

TEST_F(StoreArraysTest, DamagedValuesReadAsEmpty) {
  StoreArrays::SetFloatArray(store, "LevelScores", {1});
  const std::pair<const char*, const char*> damaged[] = {
      {"short", "AwM=|ab"},       // announces 3 code units, has 2
      {"nobase64", "A*=="},       // not Base64
      {"nobar", "AwM="},          // no separator
      {"odd", "AQEA"},            // 3 bytes: not 1 + 4n
      {"huge", "Av///38A"},       // a bool count of 2^31 - 1
      {"negative", "Av////8A"}};  // a negative bool count
  for (auto [key, text] : damaged) store.SetString(key, text);
  // This entry is undamaged but holds floats, so reading it as ints gives an empty list, not
  // reinterpreted bits.
  EXPECT_TRUE(StoreArrays::GetIntArray(store, "LevelScores").isEmpty());
  EXPECT_TRUE(StoreArrays::GetStringArray(store, "short").isEmpty());
  EXPECT_TRUE(StoreArrays::GetIntArray(store, "nobase64").isEmpty());
  EXPECT_TRUE(StoreArrays::GetStringArray(store, "nobase64").isEmpty());
  EXPECT_TRUE(StoreArrays::GetStringArray(store, "nobar").isEmpty());
  EXPECT_TRUE(StoreArrays::GetIntArray(store, "odd").isEmpty());
  // A reader that sized its list by this count would ask for over two thousand million entries.
  EXPECT_TRUE(StoreArrays::GetBoolArray(store, "huge").isEmpty());
  EXPECT_TRUE(StoreArrays::GetBoolArray(store, "negative").isEmpty());
  // An absent key reads just like a damaged one, so a caller cannot tell them apart by the result.
  EXPECT_TRUE(StoreArrays::GetIntArray(store, "absent").isEmpty());
}

TEST_F(StoreArraysTest, BoolsAndLongs) {
  StoreArrays::SetLong(store, "n", -1);
  // A long is kept as two 32-bit ints under suffixed keys. -1 has all bits set, so both halves are
  // -1.
  EXPECT_EQ(store.GetInt("n_lowBits"), -1);
  EXPECT_EQ(store.GetInt("n_highBits"), -1);
  EXPECT_EQ(StoreArrays::GetLong(store, "n"), -1);
  // The low half, 0x80000000, is negative as an int. Joined with its sign extended it would
  // overwrite the high half and give -2147483648 instead of 6442450944.
  StoreArrays::SetLong(store, "big", 0x1'8000'0000LL);
  EXPECT_EQ(StoreArrays::GetLong(store, "big"), 0x1'8000'0000LL);
  EXPECT_EQ(StoreArrays::GetLong(store, "never"), 0);
  // Being non-zero is not enough for true: a stored 2 reads as false.
  store.SetInt("two", 2);
  EXPECT_FALSE(StoreArrays::GetBool(store, "two"));
  StoreArrays::SetBool(store, "yes", true);
  EXPECT_TRUE(StoreArrays::GetBool(store, "yes"));
}

}  // namespace
}  // namespace km
