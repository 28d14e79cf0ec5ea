// Keyed collections, language texts and the observer contracts.
#include "genval/clsColPropiedades.h"
#include "genval/clsColeccion.h"
#include "genval/clsTextoIdioma.h"
#include "genval/iObservable.h"
#include "genval/iObserver.h"

#include <QDate>
#include <QLocale>

#include <gtest/gtest.h>

#include <memory>

using genval::clsColeccion;
using genval::clsColPropiedades;
using genval::clsTextoIdioma;

// The second Add is dropped without a failure and the first value stays. Keys are found whatever
// their case, which is why "X" reaches the entry added as "x".
TEST(Coleccion, DuplicateKeyWhateverItsCaseIsIgnored) {
    clsColeccion c;
    EXPECT_EQ(c.lngCount(), 0);
    c.Add(1, "x");
    c.Add(2, "X");
    EXPECT_EQ(c.lngCount(), 1);
    EXPECT_EQ(c.Item("X"), QVariant(1));
}

TEST(Coleccion, KeysAndPositions) {
    clsColeccion c;
    c.Add(QStringLiteral("sin clave"));
    c.Add(QStringLiteral("be"), "b");
    c.Add(QStringLiteral("blancos"), "   ");  // blanks mean no key
    EXPECT_EQ(c.lngCount(), 3);
    // Positions start at 1. An empty key is the answer both for an entry without a key and for a
    // position outside the list, such as 0 or 4.
    EXPECT_EQ(c.strClave(1), QString());
    EXPECT_EQ(c.strClave(2), "b");
    EXPECT_EQ(c.strClave(3), QString());
    EXPECT_EQ(c.strClave(0), QString());
    EXPECT_EQ(c.strClave(4), QString());
    EXPECT_EQ(c.lngIndice("B"), 2);
    // 0 means not found. An empty or blank key finds nothing, although entries 1 and 3 have no
    // key.
    EXPECT_EQ(c.lngIndice(""), 0);
    EXPECT_EQ(c.lngIndice("   "), 0);
    EXPECT_EQ(c.Item(2), QVariant(QStringLiteral("be")));
    EXPECT_EQ(c.Item(QVariant(2.0)), QVariant(QStringLiteral("be")));  // a number is a position
    // A missing key or position gives an invalid QVariant rather than a failure.
    EXPECT_FALSE(c.Item("nada").isValid());
    EXPECT_FALSE(c.Item(9).isValid());
    EXPECT_EQ(c.NewEnum(), (QVariantList{"sin clave", "be", "blancos"}));
}

TEST(Coleccion, RemovalMovesPositions) {
    clsColeccion c;
    c.Add(1, "a");
    c.Add(2, "b");
    c.Add(3, "c");
    // Entry "c" moves from position 3 to 2, so the positions kept for the keys have to follow each
    // removal.
    c.Remove("A");
    EXPECT_EQ(c.lngIndice("c"), 2);
    EXPECT_EQ(c.strClave(1), "b");
    EXPECT_EQ(c.lngIndice("a"), 0);
    // Removes by a key whose position has just moved; a stale position would miss the entry or
    // take the wrong one.
    c.Remove("c");
    EXPECT_EQ(c.lngCount(), 1);
    EXPECT_EQ(c.strClave(1), "b");
    // Removing an unknown key or a position beyond the end is ignored.
    c.Remove("nada");
    c.Remove(5);
    EXPECT_EQ(c.lngCount(), 1);

    clsColeccion d;
    d.Add(1);
    d.Add(2, "k");
    d.Remove(1);  // the entry without a key, with its empty key
    EXPECT_EQ(d.lngCount(), 1);
    EXPECT_EQ(d.strClave(1), "k");
    EXPECT_EQ(d.lngIndice("k"), 1);
}

TEST(Coleccion, ClearAndAddAgain) {
    clsColeccion c;
    c.Add(1, "a");
    c.Add(2, "b");
    c.Clear();
    EXPECT_EQ(c.lngCount(), 0);
    EXPECT_EQ(c.lngIndice("a"), 0);
    EXPECT_TRUE(c.NewEnum().isEmpty());
    // Clear has to forget the keys too, or this Add would be dropped as a duplicate.
    c.Add(3, "a");
    EXPECT_EQ(c.lngCount(), 1);
    EXPECT_EQ(c.Item("a"), QVariant(3));
}

TEST(Coleccion, ObjectEntries) {
    auto objeto = std::make_shared<clsTextoIdioma>();
    objeto->Add("C", "hola");
    clsColeccion c;
    c.Add(QVariant::fromValue(objeto), "obj");
    const auto recuperado = c.Item("obj").value<std::shared_ptr<clsTextoIdioma>>();
    // Compares addresses: the collection hands back the same shared object, not a copy of it.
    EXPECT_EQ(recuperado.get(), objeto.get());
}

TEST(TextoIdioma, OneTextPerLanguage) {
    clsTextoIdioma t;
    EXPECT_EQ(t.intCount(), 0);
    EXPECT_EQ(t.strTexto("C"), QString());
    // The text is stored without its outer blanks, and the language is matched whatever its case.
    t.Add("C", "  Declarante  ");
    t.Add("c", "otro");  // the first text stays
    EXPECT_EQ(t.intCount(), 1);
    EXPECT_EQ(t.strTexto("C"), "Declarante");
    EXPECT_EQ(t.strTexto("c"), "Declarante");
    EXPECT_EQ(t.strTexto("E"), QString());
    t.Add("E", "Aitorra");
    EXPECT_EQ(t.intCount(), 2);
    EXPECT_EQ(t.strTexto("e"), "Aitorra");
}

// Covers four situations that readers must tell apart: a missing key, an entry holding null, an
// entry holding an invalid QVariant, and a value that does not convert.
TEST(ColPropiedades, ReadsWithoutFailingOnMissingValues) {
    auto col = std::make_shared<platform::Collection<QVariant>>();
    col->add(QVariant::fromValue(nullptr), "NULO");
    col->add(QVariant(), "VACIO");
    col->add(QStringLiteral("texto"), "TEXTO");
    col->add(2.5, "DOBLE");
    col->add(3.5, "DOBLE2");
    col->add(QStringLiteral("70000"), "GRANDE");
    col->add(QVariant::fromValue(*platform::Currency::parse("12.3456")), "MONEDA");
    col->add(true, "VERDAD");

    clsColPropiedades p;
    EXPECT_FALSE(p.booExiste("TEXTO"));  // no collection yet
    EXPECT_FALSE(p.Propiedad("TEXTO").has_value());
    p.colPropiedades(col);

    // The marker text shows whether a call wrote to its output argument; it is set again after
    // booExiste replaces it with the null.
    QVariant v = QStringLiteral("sin tocar");
    EXPECT_TRUE(p.booExiste("nulo", &v));
    EXPECT_TRUE(v.isValid() && v.isNull());  // the null value itself
    v = QStringLiteral("sin tocar");
    // The entry exists but holds null, so the answer is False and the output argument stays
    // untouched.
    EXPECT_FALSE(p.booTieneValor("NULO", &v));
    EXPECT_EQ(v, QVariant(QStringLiteral("sin tocar")));
    EXPECT_EQ(p.strPropiedad("NULO"), QString());
    // The reader returns an optional, and an empty one would not equal 0: null really reads as the
    // number 0.
    EXPECT_EQ(p.lngPropiedad("NULO"), 0);
    EXPECT_TRUE(p.booExiste("VACIO"));
    EXPECT_FALSE(p.booTieneValor("VACIO"));

    EXPECT_FALSE(p.booExiste("FALTA", &v));
    EXPECT_EQ(v, QVariant(QStringLiteral("sin tocar")));
    // A missing key also reads as 0, unlike a text that is no number, which gives an empty
    // optional.
    EXPECT_EQ(p.lngPropiedad("FALTA"), 0);
    EXPECT_FALSE(p.Propiedad("FALTA").has_value());                // the one reader that fails
    EXPECT_EQ(p.Propiedad(3), QVariant(QStringLiteral("texto")));  // by position
    EXPECT_TRUE(p.booTieneValor(3));

    EXPECT_EQ(p.lngPropiedad("DOBLE"), 2);  // halves to the even neighbour
    EXPECT_EQ(p.intPropiedad("DOBLE2"), 4);
    EXPECT_EQ(p.dblPropiedad("DOBLE"), 2.5);
    // The stored text "70000" converts for the long reader, but exceeds 32767, the limit of the
    // 16-bit one.
    EXPECT_EQ(p.lngPropiedad("GRANDE"), 70000);
    EXPECT_FALSE(p.intPropiedad("GRANDE").has_value());  // out of a 16-bit range
    EXPECT_FALSE(p.lngPropiedad("TEXTO").has_value());   // not a number
    EXPECT_EQ(p.strPropiedad("TEXTO"), QString("texto"));
    EXPECT_EQ(p.curPropiedad("MONEDA"), *platform::Currency::parse("12.3456"));
    EXPECT_EQ(p.curPropiedad("DOBLE"), *platform::Currency::parse("2.5"));
    EXPECT_EQ(p.lngPropiedad("MONEDA"), 12);
    // True converts to -1, not to 1.
    EXPECT_EQ(p.lngPropiedad("VERDAD"), -1);
    // The expected text comes from the current locale, so the test holds whatever decimal
    // separator the machine uses.
    EXPECT_EQ(p.strPropiedad("DOBLE"), QLocale().toString(2.5));  // the user's regional form
    EXPECT_EQ(col->count(), 8);                                   // read, never changed
}

// Calls the members in the order real use would take; the count and the changed mark still read 0
// and False after an observer is added and a change is set.
TEST(Observadores, DoNothing) {
    genval::iObserver o;
    o.obsUpdate(5);
    genval::iObservable s;
    s.addObserver(&o, "a");
    s.setChanged();
    s.notifyObservers(QStringLiteral("datos"));
    EXPECT_EQ(s.countObserver(), 0);
    EXPECT_FALSE(s.hasChanged());
    s.deleteObserver(&o, "a");
    s.deleteObservers();
    s.clearChanged();
    EXPECT_EQ(s.countObserver(), 0);
}
