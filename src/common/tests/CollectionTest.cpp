#include "common/platform/Collection.h"

#include <gtest/gtest.h>

#include <algorithm>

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

// ASCII keys take a shorter way to their folded form: two keys must meet
// exactly when their full foldings do, for every character, and ASCII keys
// must meet the non-ASCII keys that fold to the same text ("ſ" and the
// Kelvin sign fold to ASCII).
TEST(Collection, AsciiKeysFoldAsTheFullFoldingDoes) {
    QString todos;
    for (char16_t u = 1; u < 0x80; ++u) todos += QChar(u);
    const QStringList claves = {todos,
                                todos.toLower(),
                                QStringLiteral("K_12"),
                                QStringLiteral("k_12"),
                                QStringLiteral("dec560"),
                                QStringLiteral("DEC560"),
                                QStringLiteral("PARTIDA01"),
                                QStringLiteral("Straße"),
                                QStringLiteral("STRASSE"),
                                QStringLiteral("ſeis"),
                                QStringLiteral("Seis"),
                                QStringLiteral("Ñandú"),
                                QStringLiteral("ñANDÚ"),
                                QStringLiteral("nandu"),
                                QString()};
    for (const QString& a : claves)
        for (const QString& b : claves)
            EXPECT_EQ(Collection<int>::fold(a) == Collection<int>::fold(b),
                      a.toUpper().toCaseFolded() == b.toUpper().toCaseFolded())
                << a.toStdString() << " / " << b.toStdString();
    Collection<int> c;
    EXPECT_TRUE(c.add(1, QStringLiteral("Kilos")));
    EXPECT_TRUE(c.add(2, QStringLiteral("ſeis")));
    EXPECT_EQ(c.value(QStringLiteral("\u212Ailos")), 1);
    EXPECT_EQ(c.value(QStringLiteral("SEIS")), 2);
    EXPECT_FALSE(c.add(3, QStringLiteral("seis")));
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

// A key means "no key" exactly when the runtime's Trim leaves nothing of
// it: blanks only. Any other white space is part of a real key, so a name
// made of a no-break space is found where it was added.
TEST(Collection, OnlyBlanksMeanNoKey) {
    for (const char16_t* sinClave : {u"", u" ", u"    "}) {
        Collection<int> c;
        EXPECT_TRUE(c.add(1, QString::fromUtf16(sinClave)));
        EXPECT_TRUE(c.add(2, QString::fromUtf16(sinClave)));  // no key, no duplicate
        EXPECT_EQ(c.keyAt(1), QString());
        EXPECT_FALSE(c.contains(QString::fromUtf16(sinClave)));
    }
    for (const char16_t* clave : {u"\u00A0", u"\t", u"\v", u"\f", u" \u00A0 ", u"\r\n"}) {
        const QString k = QString::fromUtf16(clave);
        Collection<int> c;
        EXPECT_TRUE(c.add(1, k));
        EXPECT_FALSE(c.add(2, k));
        EXPECT_TRUE(c.contains(k));
        ASSERT_NE(c.find(k), nullptr);
        EXPECT_EQ(*c.find(k), 1);
        EXPECT_EQ(c.keyAt(1), k);
        EXPECT_TRUE(c.remove(k));
    }
}

// Copies of a collection, and collections that take another's key index,
// share one index: each must still answer only for the items it holds,
// whatever the others add, remove or move, and a key removed and added
// back (an assignment that moves a property to the end) is found at its
// new place.
TEST(Collection, AppendedItemsHaveNoKeyAndKeyedItemsStillFindTheirPlaces) {
    Collection<QString> c;
    c.append(QStringLiteral("uno"));
    c.append(QStringLiteral("dos"));
    ASSERT_TRUE(c.add(QStringLiteral("tres"), QStringLiteral("TRES")));
    c.append(QStringLiteral("cuatro"));
    ASSERT_TRUE(c.insertAt(1, QStringLiteral("cero"), QStringLiteral("Cero")));
    EXPECT_EQ(c.count(), 5);
    EXPECT_EQ(c.keys(), (QStringList{"Cero", "", "", "TRES", ""}));
    QStringList values;
    for (const auto& e : c) values << e.value;
    EXPECT_EQ(values, (QStringList{"cero", "uno", "dos", "tres", "cuatro"}));
    EXPECT_EQ(c.indexOf(QStringLiteral("tres")), 4);
    EXPECT_EQ(c.indexOf(QString()), 0) << "an appended item is not found under an empty key";
    ASSERT_TRUE(c.removeAt(2));
    EXPECT_EQ(c.indexOf(QStringLiteral("TRES")), 3);
    EXPECT_EQ(c.valueAt(4), QStringLiteral("cuatro"));
    EXPECT_TRUE(c.add(QStringLiteral("uno otra vez"), QStringLiteral("uno")));
    EXPECT_EQ(c.indexOf(QStringLiteral("UNO")), 5);
}

TEST(Collection, CopiesAndSharedKeysAnswerEachForItsOwnItems) {
    Collection<int> modelo;
    for (const char* k : {"NIF", "NOMBRE", "MUNICIPIO"}) modelo.add(0, k);
    Collection<int> copia = modelo;
    Collection<int> otra;
    otra.shareKeysWith(modelo);
    EXPECT_EQ(otra.count(), 0);
    EXPECT_FALSE(otra.contains("NIF"));  // the shared index alone holds nothing
    EXPECT_TRUE(otra.add(7, "municipio"));
    EXPECT_EQ(otra.indexOf("MUNICIPIO"), 1);

    // Moving "NIF" to the end of the copy leaves the model as it was.
    ASSERT_TRUE(copia.remove("nif"));
    EXPECT_FALSE(copia.contains("NIF"));
    ASSERT_TRUE(copia.add(5, "NIF"));
    EXPECT_EQ(copia.keys(), (QStringList{"NOMBRE", "MUNICIPIO", "NIF"}));
    EXPECT_EQ(copia.indexOf("NIF"), 3);
    EXPECT_EQ(modelo.indexOf("NIF"), 1);
    EXPECT_EQ(*modelo.find("NIF"), 0);

    // A key new to one of them is unknown to the others.
    EXPECT_TRUE(copia.add(9, "PROVINCIA"));
    EXPECT_FALSE(modelo.contains("PROVINCIA"));
    EXPECT_FALSE(otra.contains("PROVINCIA"));
    EXPECT_TRUE(modelo.add(1, "PROVINCIA"));  // and free for them to add
    EXPECT_FALSE(modelo.add(1, "provincia"));
    EXPECT_EQ(modelo.indexOf("PROVINCIA"), 4);
    EXPECT_EQ(copia.indexOf("PROVINCIA"), 4);
    EXPECT_EQ(*copia.find("PROVINCIA"), 9);

    // Insertions before an item move its position in that collection only.
    EXPECT_TRUE(otra.insertAt(1, 3, "NOMBRE"));
    EXPECT_EQ(otra.indexOf("MUNICIPIO"), 2);
    EXPECT_EQ(modelo.indexOf("MUNICIPIO"), 3);
}

// A collection that holds few keys while many come and go (a queue keyed by
// a counter) keeps answering right: its index is rebuilt from the keys it
// holds, so it does not grow with every key it ever held.
TEST(Collection, KeysThatComeAndGoAreFoundRightAfterEveryRebuild) {
    Collection<int> c;
    for (int i = 1; i <= 2000; ++i) {
        ASSERT_TRUE(c.add(i, QStringLiteral("K_%1").arg(i)));
        if (i > 3) {
            ASSERT_TRUE(c.remove(QStringLiteral("K_%1").arg(i - 3)));
        }
        ASSERT_EQ(c.count(), std::min(i, 3));
        for (int j = std::max(1, i - 2); j <= i; ++j) {
            ASSERT_EQ(c.indexOf(QStringLiteral("k_%1").arg(j)), j - std::max(1, i - 2) + 1) << i << " " << j;
            ASSERT_EQ(*c.find(QStringLiteral("K_%1").arg(j)), j);
        }
        if (i > 3) {
            ASSERT_FALSE(c.contains(QStringLiteral("K_%1").arg(i - 3)));
        }
    }
    Collection<int> copia = c;
    ASSERT_TRUE(copia.add(0, "K_1"));
    EXPECT_FALSE(c.contains("K_1"));
    EXPECT_EQ(copia.indexOf("K_2000"), 3);
}

// A key lives once in the index the copies share, yet each collection
// answers with the spelling it was given: a key added again under another
// spelling, in a copy or in a collection that took the index, changes
// neither the others' keys nor their walks.
TEST(Collection, EachCopyKeepsTheSpellingOfItsOwnKeys) {
    Collection<int> modelo;
    for (const char* k : {"Nif", "NOMBRE", "Straße"}) modelo.add(0, k);
    Collection<int> copia = modelo;
    ASSERT_TRUE(copia.remove("NIF"));
    ASSERT_TRUE(copia.add(1, "nif"));
    Collection<int> otra;
    otra.shareKeysWith(modelo);
    ASSERT_TRUE(otra.add(2, "STRASSE"));
    ASSERT_TRUE(otra.add(3, "nombre"));

    EXPECT_EQ(modelo.keys(), (QStringList{"Nif", "NOMBRE", "Straße"}));
    EXPECT_EQ(copia.keys(), (QStringList{"NOMBRE", "Straße", "nif"}));
    EXPECT_EQ(otra.keys(), (QStringList{"STRASSE", "nombre"}));
    EXPECT_EQ(modelo.keyAt(1), "Nif");
    EXPECT_EQ(copia.keyAt(3), "nif");
    EXPECT_EQ(otra.indexOf("straße"), 1);

    // A walk sees each item's own key and can change its value in place.
    for (auto&& e : copia) e.value += 10;
    QStringList vistos;
    for (const auto& e : copia) vistos << e.key + u'=' + QString::number(e.value);
    EXPECT_EQ(vistos, (QStringList{"NOMBRE=10", "Straße=10", "nif=11"}));
    EXPECT_EQ(*modelo.find("nif"), 0);
    const Collection<int>& lectura = modelo;
    EXPECT_EQ(lectura.begin()->key, "Nif");
}

// A few keys are compared one by one and many are hashed: a collection that
// grows past the point where it starts hashing, shrinks and grows again
// finds every key it holds, under any case, and no key it does not hold; a
// copy made on either side of that point answers for its own keys.
TEST(Collection, FindsItsKeysWhetherFewOrMany) {
    for (const int n : {1, 7, 8, 9, 10, 17, 40}) {
        SCOPED_TRACE(n);
        Collection<int> c;
        for (int i = 1; i <= n; ++i) {
            ASSERT_TRUE(c.add(i, QStringLiteral("Campo_%1_ñ").arg(i)));
            ASSERT_FALSE(c.add(0, QStringLiteral("CAMPO_%1_Ñ").arg(i)));
            for (int j = 1; j <= i; ++j) ASSERT_EQ(c.indexOf(QStringLiteral("campo_%1_Ñ").arg(j)), j) << i;
            ASSERT_FALSE(c.contains(QStringLiteral("Campo_%1_ñ").arg(i + 1)));
        }
        Collection<int> copia = c;
        ASSERT_TRUE(copia.add(-1, "Nuevo"));
        EXPECT_FALSE(c.contains("NUEVO"));
        EXPECT_EQ(copia.indexOf("nuevo"), n + 1);

        // Every other key goes and comes back at the end.
        for (int i = 1; i <= n; i += 2) ASSERT_TRUE(c.remove(QStringLiteral("CAMPO_%1_ñ").arg(i)));
        for (int i = 1; i <= n; i += 2) ASSERT_FALSE(c.contains(QStringLiteral("Campo_%1_ñ").arg(i)));
        for (int i = 1; i <= n; i += 2) ASSERT_TRUE(c.add(i, QStringLiteral("campo_%1_Ñ").arg(i)));
        ASSERT_EQ(c.count(), n);
        for (int i = 1; i <= n; ++i) {
            const int* v = c.find(QStringLiteral("CAMPO_%1_Ñ").arg(i));
            ASSERT_TRUE(v) << i;
            EXPECT_EQ(*v, i);
        }
        EXPECT_EQ(c.keyAt(c.count()), QStringLiteral("campo_%1_Ñ").arg(n % 2 ? n : n - 1));
        EXPECT_EQ(copia.keyAt(1), QStringLiteral("Campo_1_ñ"));
    }
}

// Taking an item out and adding it again at the end under its own key in
// one step leaves the collection as removeAt and add with keyAt's key do:
// the same order, keys, spellings and values, and every key found where
// its item now stands.
TEST(Collection, AnItemMovedLastEndsAsRemovedAndAddedAgain) {
    const auto hecha = [] {
        Collection<QString> c;
        c.add("1", "Nif");
        c.add("2");  // no key
        c.add("3", "Ñandú");
        c.add("4", "Provincia");
        return c;
    };
    const auto describir = [](const Collection<QString>& c) {
        QStringList d;
        for (const auto& e : c) d << e.key + '=' + e.value + '@' + QString::number(c.indexOf(e.key));
        return d.join(' ');
    };
    for (const int posicion : {1, 2, 3, 4}) {
        SCOPED_TRACE(posicion);
        Collection<QString> esperada = hecha();
        const QString clave = esperada.keyAt(posicion);
        ASSERT_TRUE(esperada.removeAt(posicion));
        ASSERT_TRUE(esperada.add("nuevo", clave));
        Collection<QString> movida = hecha();
        ASSERT_TRUE(movida.replaceAndMoveLast(posicion, "nuevo"));
        EXPECT_EQ(describir(movida), describir(esperada));
        EXPECT_EQ(movida.indexOf("ÑANDÚ"), esperada.indexOf("ñandú"));
        // A copy made before shares the keys and keeps its own order.
        const Collection<QString> antes = hecha();
        Collection<QString> despues = antes;
        ASSERT_TRUE(despues.replaceAndMoveLast(posicion, "nuevo"));
        EXPECT_EQ(describir(antes), describir(hecha()));
        EXPECT_EQ(describir(despues), describir(esperada));
    }
    Collection<QString> c = hecha();
    EXPECT_FALSE(c.replaceAndMoveLast(0, "x"));
    EXPECT_FALSE(c.replaceAndMoveLast(5, "x"));
    EXPECT_EQ(describir(c), describir(hecha()));
}
