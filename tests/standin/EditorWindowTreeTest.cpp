// The new-QSO editor's window tree, walked the way the logging companion walks
// it: by class and child order only.

#include "LumbraProcess.h"

#include <gtest/gtest.h>

namespace {

using Handle = LumbraProcess::Handle;

const QString Panel = QStringLiteral("TPanel");

struct Walk
{
    Handle editor = 0;
    Handle p1 = 0;
    Handle p2 = 0;
    Handle fieldPanel = 0;
    Handle alternative1 = 0;
    Handle alternative2 = 0;
};

Walk walk(LumbraProcess &lumbra)
{
    Walk w;
    w.editor = lumbra.findWindow(QStringLiteral("TfmEditNewQso"));
    w.p1 = lumbra.nthChild(w.editor, Panel, 1);
    w.p2 = lumbra.findChild(w.editor, w.p1, Panel);
    const Handle panelA = lumbra.findChild(w.p1, 0, Panel) ? w.p1 : w.p2;
    w.fieldPanel = lumbra.nthChild(panelA, Panel, 4);
    w.alternative1 = lumbra.nthChild(w.p1, Panel, 3);
    w.alternative2 = lumbra.nthChild(w.p2, Panel, 3);
    return w;
}

// The editor's field map: where each field is, and its key in standin.fields.
struct Field
{
    const char *key;
    const char *cls;
    int n;
    bool threeTargets;
};
const Field FieldMap[] = {
    {"call", "TdxButtonEdit", 1, true}, {"locator", "TdxEdit", 6, true},  {"rstRcvd", "TRzComboBox", 1, true},
    {"rstSent", "TRzComboBox", 2, true}, {"mode", "TdxLookupEdit", 1, true}, {"freq", "TComboBox", 2, true},
    {"comment", "TEdit", 7, false},      {"memo", "TdxMemo", 1, false},
};

QString sample(const Field &f, const char *where)
{
    return QStringLiteral("%1-%2").arg(QLatin1String(where), QLatin1String(f.key));
}

class EditorWindowTree : public ::testing::TestWithParam<bool>
{
};

} // namespace

TEST_P(EditorWindowTree, everyFieldOfTheMapIsWhereTheWalkLooks)
{
    const bool standard = GetParam();
    LumbraProcess::Options options;
    options.standardInterface = standard;
    LumbraProcess lumbra(options);
    ASSERT_TRUE(lumbra.start());

    const Walk w = walk(lumbra);
    ASSERT_NE(w.fieldPanel, 0);
    EXPECT_EQ(w.fieldPanel, lumbra.nthChild(standard ? w.p1 : w.p2, Panel, 4));
    // The layouts differ in exactly this: P1 holds panels only in the standard one.
    EXPECT_EQ(lumbra.findChild(w.p1, 0, Panel) != 0, standard);
    EXPECT_EQ(w.alternative1 != 0, standard);
    EXPECT_NE(w.alternative2, 0);

    for (const Field &f : FieldMap) {
        const Handle field = lumbra.nthChild(w.fieldPanel, QLatin1String(f.cls), f.n);
        ASSERT_NE(field, 0) << f.key;
        EXPECT_TRUE(lumbra.setText(field, sample(f, "main"))) << f.key;
        EXPECT_EQ(lumbra.text(field), sample(f, "main")) << f.key;
        if (!f.threeTargets)
            continue;
        for (const auto &[panel, where] : {std::pair{w.alternative1, "alt1"}, std::pair{w.alternative2, "alt2"}}) {
            const Handle copy = lumbra.nthChild(panel, QLatin1String(f.cls), f.n);
            EXPECT_EQ(copy != 0, panel != 0) << f.key << " in " << where;
            if (copy)
                lumbra.setText(copy, sample(f, where));
        }
    }

    const QJsonObject fields = lumbra.fields();
    EXPECT_EQ(fields.value(QStringLiteral("standard")).toBool(), standard);
    for (const Field &f : FieldMap) {
        EXPECT_EQ(fields.value(QLatin1String(f.key)).toString(), sample(f, "main")) << f.key;
        if (!f.threeTargets)
            continue;
        if (standard)
            EXPECT_EQ(fields.value(QStringLiteral("alt1"))[QLatin1String(f.key)].toString(), sample(f, "alt1"));
        else
            EXPECT_TRUE(fields.value(QStringLiteral("alt1")).isNull());
        EXPECT_EQ(fields.value(QStringLiteral("alt2"))[QLatin1String(f.key)].toString(), sample(f, "alt2"));
    }
}

// The statistics' band list appends the frequency lists of the field panel and of
// both alternative panels: only the field panel's holds the bands.
TEST_P(EditorWindowTree, bandListWalkNamesEachBandOnce)
{
    LumbraProcess::Options options;
    options.standardInterface = GetParam();
    LumbraProcess lumbra(options);
    ASSERT_TRUE(lumbra.start());
    const Walk w = walk(lumbra);

    QStringList bands;
    for (Handle panel : {w.fieldPanel, w.alternative1, w.alternative2}) {
        const Handle combo = lumbra.nthChild(panel, QStringLiteral("TComboBox"), 2);
        const int count = combo ? lumbra.call(QStringLiteral("comboCount"), {{QStringLiteral("hwnd"), combo}}).toInt() : 0;
        for (int i = 0; i < count; ++i)
            bands << lumbra.call(QStringLiteral("comboText"), {{QStringLiteral("hwnd"), combo}, {QStringLiteral("index"), i}})
                         .toString();
    }
    EXPECT_EQ(bands.join(QStringLiteral(", ")), QStringLiteral("1.8, 3.5, 5, 7, 10, 14, 18, 21, 24, 28, 50, 70, 144, 432"));
}

INSTANTIATE_TEST_SUITE_P(Layouts, EditorWindowTree, ::testing::Values(true, false),
                         [](const auto &info) { return info.param ? "standard" : "alternative"; });

TEST(EditorWindows, saveBarAndLogSelectorAreTheEditorsOwnChildren)
{
    LumbraProcess lumbra;
    ASSERT_TRUE(lumbra.start());
    const Handle editor = lumbra.findWindow(QStringLiteral("TfmEditNewQso"));
    const Handle p1 = lumbra.nthChild(editor, Panel, 1);
    EXPECT_NE(lumbra.findChild(editor, p1, QStringLiteral("TToolBar")), 0);
    EXPECT_EQ(lumbra.nthChild(editor, Panel, 3), 0);

    const Handle selector = lumbra.findChild(editor, 0, QStringLiteral("TcxLookupComboBox"));
    EXPECT_EQ(lumbra.text(selector, 20), QStringLiteral("Main"));
    EXPECT_EQ(lumbra.call(QStringLiteral("comboCount"), {{QStringLiteral("hwnd"), selector}}).toInt(), 2);

    // Reads are cut to the buffer: an 11-character call reads back as 9.
    const Handle call = lumbra.nthChild(walk(lumbra).fieldPanel, QStringLiteral("TdxButtonEdit"), 1);
    ASSERT_TRUE(lumbra.setText(call, QStringLiteral("VP2E/W1ABCD")));
    EXPECT_EQ(lumbra.text(call, 10), QStringLiteral("VP2E/W1AB"));
    EXPECT_EQ(lumbra.text(call, 1), QString());

    // A search after a window that is no child of the parent finds nothing; a
    // search by caption finds only its window.
    EXPECT_EQ(lumbra.findChild(p1, editor, Panel), 0);
    EXPECT_EQ(lumbra.findChild(editor, 0, QStringLiteral("TcxLookupComboBox"), QStringLiteral("main")), selector);
    EXPECT_EQ(lumbra.findChild(editor, 0, QStringLiteral("TcxLookupComboBox"), QStringLiteral("Other")), 0);
}

TEST(EditorWindows, closingTheEditorRemovesItAtOnceAndOtherWindowsComeAndGo)
{
    LumbraProcess lumbra;
    ASSERT_TRUE(lumbra.start());
    const Handle editor = lumbra.findWindow(QStringLiteral("TfmEditNewQso"));
    const Handle p1 = lumbra.nthChild(editor, Panel, 1);
    EXPECT_TRUE(lumbra.call(QStringLiteral("close"), {{QStringLiteral("hwnd"), editor}}).toBool());
    EXPECT_EQ(lumbra.findWindow(QStringLiteral("TfmEditNewQso")), 0);
    EXPECT_EQ(lumbra.findChild(editor, 0, Panel), 0);
    EXPECT_FALSE(lumbra.setText(p1, QStringLiteral("x")));
    EXPECT_TRUE(lumbra.call(QStringLiteral("standin.fields")).isNull());
    EXPECT_EQ(lumbra.process().state(), QProcess::Running);

    lumbra.call(QStringLiteral("standin.openEditor"));
    const Handle again = lumbra.findWindow(QStringLiteral("TfmEditNewQso"));
    EXPECT_NE(again, 0);
    EXPECT_NE(again, editor); // a new window, a new handle

    EXPECT_EQ(lumbra.findWindow(QStringLiteral("TfmEditQso")), 0);
    lumbra.call(QStringLiteral("standin.openEditQso"));
    const Handle editQso = lumbra.findWindow(QStringLiteral("TfmEditQso"));
    EXPECT_NE(editQso, 0);
    lumbra.call(QStringLiteral("standin.closeEditQso"));
    EXPECT_EQ(lumbra.findWindow(QStringLiteral("TfmEditQso")), 0);

    // The rig window only hides when closed: it is still there, not visible.
    const Handle rig = lumbra.findWindow(QStringLiteral("TfmOmniRig"));
    ASSERT_NE(rig, 0);
    EXPECT_TRUE(lumbra.call(QStringLiteral("isVisible"), {{QStringLiteral("hwnd"), rig}}).toBool());
    lumbra.call(QStringLiteral("close"), {{QStringLiteral("hwnd"), rig}});
    EXPECT_EQ(lumbra.findWindow(QStringLiteral("TfmOmniRig")), rig);
    EXPECT_FALSE(lumbra.call(QStringLiteral("isVisible"), {{QStringLiteral("hwnd"), rig}}).toBool());
}
