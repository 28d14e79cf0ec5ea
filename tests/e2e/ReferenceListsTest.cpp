// The two official lists of the reference database, the epigraphs and the
// municipalities, checked against the CSV files they are built from: every
// row is in, the counts per section and per province are the CSV's, and
// the code lists the program makes of them hold what a user must be able
// to choose. The CSV is read here on its own, not through the build's
// import, so a row the build lost shows.
#include "QueryRows.h"

#include "common/platform/MessageService.h"
#include "common/testing/TempMainFolder.h"
#include "storemgr/clsInterfazAlmacDAO36.h"

#include <QFile>
#include <QHash>
#include <QMap>

#include <gtest/gtest.h>

namespace {

// A CSV file of the data folder as rows of fields, the header first: comma
// separated, a field quoted when it holds a comma or a quote, a quote in
// it doubled.
std::vector<QStringList> csv(const char* name) {
    QFile file(QStringLiteral(RD_SOURCE_DIR "/data/db/TD560R04.MDB.d/") + QLatin1String(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    const QString text = QString::fromUtf8(file.readAll());
    std::vector<QStringList> out;
    QStringList row;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"') {
                field += c;
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            row << field;
            field.clear();
        } else if (c == u'\n') {
            row << field;
            field.clear();
            out.push_back(row);
            row.clear();
        } else if (c != u'\r') {
            field += c;
        }
    }
    if (!field.isEmpty() || !row.isEmpty()) out.push_back(row << field);
    return out;
}

// Count of rows by the value of one column, header left out.
QMap<QString, int> countBy(const std::vector<QStringList>& table, int column) {
    QMap<QString, int> out;
    for (std::size_t i = 1; i < table.size(); ++i) ++out[table[i].value(column)];
    return out;
}

class ReferenceLists : public testsupport::MainFolderTest {
protected:
    QString reference() const { return folder_.path("TD560R04.MDB"); }

    void SetUp() override { ASSERT_TRUE(store_.booConectar(reference(), false, true)); }

    // A code list as the main program loads it (a copy: the collection of
    // lists moves its lists as it grows).
    storemgr::ListaCodigos list(const char* name, const char* source) {
        lists_.remove(QString::fromLatin1(name));
        EXPECT_TRUE(store_
                        .booAgregarLista(QString::fromLatin1(name), QStringLiteral("CODIGO"), false,
                                         QStringLiteral("DES_CAS"), QStringLiteral("DES_EUS"), QStringLiteral("CODIGO"),
                                         QString::fromLatin1(source), lists_)
                        .toBool())
            << name;
        const storemgr::ListaCodigos* found = lists_.find(QString::fromLatin1(name));
        return found ? *found : storemgr::ListaCodigos();
    }

    platform::ScopedMessageRecorder boxes_;
    storemgr::clsInterfazAlmacDAO36 store_;
    storemgr::ColeccionListas lists_;
};

TEST_F(ReferenceLists, EveryEpigraphOfTheCsvIsInItsSectionsList) {
    const auto file = csv("epigrafes.csv");
    ASSERT_EQ(file.front(), (QStringList{"seccion", "codigo", "des_cas", "des_eus"}));
    const QMap<QString, int> perSection = countBy(file, 0);
    ASSERT_EQ(perSection.keys(), (QStringList{"1", "2", "3"}));

    QMap<QString, int> loaded;
    for (const QStringList& r :
         e2e::queryRows(reference(), "SELECT SECCION, COUNT(*) FROM LISTA_EPIGRAFES GROUP BY SECCION"))
        loaded[r[0]] = r[1].toInt();
    QMap<QString, int> expected = perSection;
    expected[QStringLiteral("0")] = 1;  // "00000", no activity
    EXPECT_EQ(loaded, expected);

    const storemgr::ListaCodigos sections[] = {list("LISTA_EPIGRAFES_1", "CONSULTA_EPI_1"),
                                               list("LISTA_EPIGRAFES_2", "CONSULTA_EPI_2"),
                                               list("LISTA_EPIGRAFES_3", "CONSULTA_EPI_3")};
    for (int s = 0; s < 3; ++s) EXPECT_EQ(sections[s].count(), perSection.value(QString::number(s + 1))) << s + 1;
    for (std::size_t i = 1; i < file.size(); ++i) {
        const QStringList& r = file[i];
        SCOPED_TRACE((r[0] + QLatin1Char(' ') + r[1]).toStdString());
        const auto* entry = sections[r[0].toInt() - 1].find(QStringLiteral("K_") + r[1]);
        ASSERT_NE(entry, nullptr);
        // Whole, or whole after its group's heading.
        const QString cas = entry->value(QStringLiteral("DES_CAS"));
        EXPECT_TRUE(cas == r[2] || cas.endsWith(QStringLiteral(": ") + r[2])) << cas.toStdString();
    }

    // "EPIGRAFES", keyed by code alone, has each code once.
    QHash<QString, bool> codes;
    for (std::size_t i = 1; i < file.size(); ++i) codes.insert(file[i][1], true);
    EXPECT_EQ(list("EPIGRAFES", "CONSULTA_EPIGRAFES").count(), codes.size() + 1);
    EXPECT_TRUE(boxes_.requests().empty());
}

TEST_F(ReferenceLists, EveryMunicipalityOfTheCsvIsInItsProvince) {
    const auto file = csv("municipios.csv");
    ASSERT_EQ(file.front(), (QStringList{"provincia", "codigo_ine", "dc", "des_cas", "des_eus"}));
    QMap<QString, int> loaded;
    for (const QStringList& r :
         e2e::queryRows(reference(), "SELECT COD_PROVINCIA, COUNT(*) FROM MUNICIPIOS GROUP BY COD_PROVINCIA"))
        loaded[r[0]] = r[1].toInt();
    EXPECT_EQ(loaded, countBy(file, 0));
    // Every province of the list has its municipalities.
    for (const QStringList& r : e2e::queryRows(reference(), "SELECT CODIGO FROM LISTA_PROVINCIAS"))
        EXPECT_GT(loaded.value(r[0]), 0) << r[0].toStdString();

    QHash<QString, QStringList> stored;
    for (const QStringList& r : e2e::queryRows(
             reference(), "SELECT COD_PROVINCIA || CODIGO, COD_PROVINCIA, DC, DES_CAS, DES_EUS FROM MUNICIPIOS"))
        stored.insert(r[0], r);
    const storemgr::ListaCodigos municipios = list("MUNICIPIOS", "CONSULTA_MUNICIPIOS");
    EXPECT_EQ(municipios.count(), static_cast<int>(file.size()) - 1);
    for (std::size_t i = 1; i < file.size(); ++i) {
        const QStringList& r = file[i];
        SCOPED_TRACE(r[1].toStdString());
        EXPECT_EQ(stored.value(r[1]), (QStringList{r[1], r[0], r[2], r[3], r[4]}));
        const auto* entry = municipios.find(QStringLiteral("K_") + r[1]);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->value(QStringLiteral("DES_CAS")), r[3]);
        EXPECT_EQ(entry->value(QStringLiteral("DES_EUS")), r[4]);
    }
    EXPECT_TRUE(boxes_.requests().empty());
}

// Headings longer than any field of the declarant stay whole in the lists;
// the ten epigraphs worded as their group's continuation carry its heading.
TEST_F(ReferenceLists, DescriptionsAreWholeAndReadAlone) {
    const storemgr::ListaCodigos uno = list("LISTA_EPIGRAFES_1", "CONSULTA_EPI_1");
    const struct {
        const char* code;
        const char* cas;
    } cases[] = {
        {"6711", "Servicios en restaurantes: De cinco tenedores"},
        {"6715", "Servicios en restaurantes: De un tenedor"},
        {"6721", "En cafeterías: De tres tazas"},
        {"6723", "En cafeterías: De una taza"},
        {"6731", "En cafés y bares, con y sin comida: De categoría especial"},
        {"6732", "En cafés y bares, con y sin comida: Otros cafés y bares"},
        // The next group's epigraphs stand alone.
        {"6741", "Servicio en vehículos de tracción mecánica"},
    };
    for (const auto& c : cases) {
        const auto* entry = uno.find(QStringLiteral("K_") + QLatin1String(c.code));
        ASSERT_NE(entry, nullptr) << c.code;
        EXPECT_EQ(entry->value(QStringLiteral("DES_CAS")), QString::fromUtf8(c.cas)) << c.code;
    }
    // Those ten and no other differ from the official heading.
    const auto file = csv("epigrafes.csv");
    int prefixed = 0;
    for (std::size_t i = 1; i < file.size(); ++i)
        if (file[i][0] == u"1" &&
            uno.find(QStringLiteral("K_") + file[i][1])->value(QStringLiteral("DES_CAS")) != file[i][2])
            ++prefixed;
    EXPECT_EQ(prefixed, 10);

    // The longest heading, 661.9, whole: far beyond the 60 characters of
    // the declarant's activity and the 160 the old list held.
    const QString longest = uno.find(QStringLiteral("K_6619"))->value(QStringLiteral("DES_CAS"));
    qsizetype longestInFile = 0;
    for (std::size_t i = 1; i < file.size(); ++i) longestInFile = std::max(longestInFile, file[i][2].size());
    EXPECT_GT(longestInFile, 160);
    EXPECT_EQ(longest.size(), longestInFile);

    // The longest municipality name, beyond the declarant's 30.
    const auto top =
        e2e::queryRows(reference(), "SELECT DES_CAS FROM MUNICIPIOS ORDER BY LENGTH(DES_CAS) DESC LIMIT 1");
    ASSERT_EQ(top.size(), 1u);
    EXPECT_GT(top[0][0].size(), 30);
    bool found = false;
    for (const auto& e : list("MUNICIPIOS", "CONSULTA_MUNICIPIOS"))
        if (e.value.value(QStringLiteral("DES_CAS")) == top[0][0]) found = true;
    EXPECT_TRUE(found);
}

// No epigraph has an Euskera text of its own: every list shows the
// Castellano one in its place, never an empty text; a municipality's
// Euskera name is its Basque form where it has one.
TEST_F(ReferenceLists, EuskeraFallsBackToCastellano) {
    const std::pair<const char*, const char*> sources[] = {{"LISTA_EPIGRAFES_1", "CONSULTA_EPI_1"},
                                                           {"LISTA_EPIGRAFES_2", "CONSULTA_EPI_2"},
                                                           {"LISTA_EPIGRAFES_3", "CONSULTA_EPI_3"},
                                                           {"EPIGRAFES", "CONSULTA_EPIGRAFES"}};
    for (const auto& [name, source] : sources) {
        SCOPED_TRACE(name);
        const storemgr::ListaCodigos l = list(name, source);
        ASSERT_GT(l.count(), 0);
        for (const auto& e : l) {
            const QString eus = e.value.value(QStringLiteral("DES_EUS"));
            EXPECT_FALSE(eus.isEmpty()) << e.key.toStdString();
            // Section 0's own entry has its Euskera text.
            if (e.key != QLatin1String("K_00000")) {
                EXPECT_EQ(eus, e.value.value(QStringLiteral("DES_CAS")));
            }
        }
    }
    EXPECT_EQ(list("EPIGRAFES", "CONSULTA_EPIGRAFES").find(QStringLiteral("K_00000"))->value(QStringLiteral("DES_EUS")),
              QStringLiteral("Jarduera ekonomikorik gabe"));

    const storemgr::ListaCodigos municipios = list("MUNICIPIOS", "CONSULTA_MUNICIPIOS");
    const struct {
        const char* code;
        const char* cas;
        const char* eus;
    } towns[] = {
        {"20069", "Donostia/San Sebastián", "Donostia"},
        {"48022", "Karrantza Harana/Valle de Carranza", "Karrantza Harana"},
        {"48044", "Getxo", "Getxo"},
        {"28079", "Madrid", "Madrid"},
    };
    for (const auto& t : towns) {
        const auto* entry = municipios.find(QStringLiteral("K_") + QLatin1String(t.code));
        ASSERT_NE(entry, nullptr) << t.code;
        EXPECT_EQ(entry->value(QStringLiteral("DES_CAS")), QString::fromUtf8(t.cas));
        EXPECT_EQ(entry->value(QStringLiteral("DES_EUS")), QString::fromUtf8(t.eus));
    }
}

}  // namespace
