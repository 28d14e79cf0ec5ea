#include "common/platform/Collection.h"

#include <gtest/gtest.h>

using platform::Collection;

TEST(Collection, KeysIgnoreCaseIncludingAccents) {
    Collection<int> c;
    EXPECT_TRUE(c.add(1, QStringLiteral("Ñandú")));
    EXPECT_FALSE(c.add(2, QStringLiteral("ñANDÚ")));  // duplicate: nothing changes
    EXPECT_TRUE(c.add(3, QStringLiteral("Straße")));
    EXPECT_EQ(c.count(), 2);
    ASSERT_NE(c.find(QStringLiteral("ÑANDÚ")), nullptr);
    EXPECT_EQ(*c.find(QStringLiteral("ñandú")), 1);
    EXPECT_EQ(c.value(QStringLiteral("STRASSE")), 3);  // full case folding
    EXPECT_EQ(c.keyAt(1), QStringLiteral("Ñandú"));    // stored as given
    EXPECT_EQ(c.find(QStringLiteral("nandu")), nullptr);
}

TEST(Collection, PositionsFollowRemoval) {
    Collection<QString> c;
    c.add("a", "a");
    c.add("none");  // no key
    c.add("b", "b");
    c.add("blank", "   ");  // blanks mean no key
    c.add("c", "c");
    EXPECT_EQ(c.count(), 5);
    EXPECT_EQ(c.indexOf("c"), 5);
    EXPECT_EQ(c.indexOf(""), 0);
    EXPECT_EQ(c.keyAt(4), QString());
    EXPECT_TRUE(c.remove("A"));
    EXPECT_EQ(c.indexOf("c"), 4);
    EXPECT_EQ(c.keyAt(1), QString());
    EXPECT_TRUE(c.removeAt(1));  // the item without a key
    EXPECT_EQ(c.keyAt(1), "b");
    EXPECT_EQ(c.indexOf("c"), 3);
    EXPECT_FALSE(c.remove("a"));
    EXPECT_FALSE(c.removeAt(0));
    EXPECT_FALSE(c.removeAt(4));
    EXPECT_EQ(c.at(0), nullptr);
    EXPECT_EQ(c.at(4), nullptr);
    EXPECT_EQ(c.keyAt(99), QString());
    EXPECT_TRUE(c.add("a2", "a"));  // a freed key can be used again
    EXPECT_EQ(c.indexOf("a"), 4);
}

TEST(Collection, InsertAtShiftsIndex) {
    Collection<int> c;
    c.add(1, "x");
    c.add(3, "z");
    EXPECT_TRUE(c.insertAt(2, 2, "y"));
    EXPECT_FALSE(c.insertAt(5, 9, "w"));
    EXPECT_FALSE(c.insertAt(1, 9, "Y"));
    EXPECT_EQ(c.indexOf("z"), 3);
    EXPECT_EQ(c.indexOf("y"), 2);
    std::vector<int> order;
    for (const auto& e : c) order.push_back(e.value);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    c.clear();
    EXPECT_EQ(c.count(), 0);
    EXPECT_TRUE(c.add(1, "x"));
}
