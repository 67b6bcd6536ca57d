#include "QsoEditor.h"

#include "HostLog.h"

namespace {
const QString Panel = QStringLiteral("TPanel");
const QString CallClass = QStringLiteral("TdxButtonEdit");
const QString EditClass = QStringLiteral("TdxEdit");
const QString ReportClass = QStringLiteral("TRzComboBox");
const QString ModeClass = QStringLiteral("TdxLookupEdit");
const QString ComboClass = QStringLiteral("TComboBox");
const QString TextClass = QStringLiteral("TEdit");
const QString MemoClass = QStringLiteral("TdxMemo");
const QString ToolBarClass = QStringLiteral("TToolBar");
constexpr int ReadBuffer = 10;
} // namespace

QsoEditor::QsoEditor(WindowSystem &windows)
    : m_windows(windows)
{
}

QsoEditor::Handle QsoEditor::nthChild(Handle parent, const QString &className, int n)
{
    Handle h = 0;
    for (int i = 0; i < n; ++i) {
        h = m_windows.findChild(parent, h, className);
        if (!h)
            return 0;
    }
    return h;
}

QsoEditor::Handle QsoEditor::editorWindow()
{
    return m_windows.findWindow(HostLog::EditorClass);
}

QsoEditor::Panels QsoEditor::walk()
{
    Panels p;
    p.editor = m_windows.findWindow(HostLog::EditorClass);
    p.p1 = m_windows.findChild(p.editor, 0, Panel);
    p.p2 = m_windows.findChild(p.editor, p.p1, Panel);
    const Handle panelA = m_windows.findChild(p.p1, 0, Panel) ? p.p1 : p.p2;
    p.field = nthChild(panelA, Panel, 4);
    return p;
}

void QsoEditor::write(const QString &className, int n, bool alternatives, const QString &text)
{
    m_windows.setText(nthChild(walk().field, className, n), text);
    if (!alternatives)
        return;
    // The field also stands in the two other layouts' panels; each write finds the
    // editor afresh, and a target that does not exist takes nothing.
    m_windows.setText(nthChild(nthChild(walk().p1, Panel, 3), className, n), text);
    m_windows.setText(nthChild(nthChild(walk().p2, Panel, 3), className, n), text);
}

QString QsoEditor::read(const QString &className, int n)
{
    return m_windows.getText(nthChild(walk().field, className, n), ReadBuffer);
}

void QsoEditor::GetCall(const QString &call)
{
    write(CallClass, 1, true, call);
}

void QsoEditor::GetLoc(const QString &loc)
{
    write(EditClass, 6, true, loc);
}

void QsoEditor::GetRSTr(const QString &rstr)
{
    write(ReportClass, 1, true, rstr);
}

void QsoEditor::GetRSTs(const QString &rsts)
{
    write(ReportClass, 2, true, rsts);
}

void QsoEditor::GetMode(const QString &mode)
{
    write(ModeClass, 1, true, mode);
}

void QsoEditor::GetFreq(const QString &mhz)
{
    write(ComboClass, 2, true, mhz);
}

void QsoEditor::GetComment(const QString &comment)
{
    write(TextClass, 7, false, comment);
}

void QsoEditor::GetdxMemo(const QString &comment)
{
    write(MemoClass, 1, false, comment);
}

QString QsoEditor::editorCall()
{
    return read(CallClass, 1);
}

QString QsoEditor::editorLocator()
{
    return read(EditClass, 6);
}

bool QsoEditor::existingQsoEditorOpen()
{
    return m_windows.findWindow(HostLog::ExistingQsoEditorClass) != 0;
}

void QsoEditor::pressSave()
{
    const Handle editor = m_windows.findWindow(HostLog::EditorClass);
    const Handle p1 = m_windows.findChild(editor, 0, Panel);
    const Handle toolBar = m_windows.findChild(editor, p1, ToolBarClass);
    m_windows.mouseDown(toolBar, 0, 0, WindowSystem::MK_LBUTTON);
    m_windows.mouseUp(toolBar, 0, 0, WindowSystem::MK_LBUTTON);
}

QStringList QsoEditor::comboItems(Handle combo)
{
    QStringList items;
    const int n = m_windows.comboCount(combo);
    for (int i = 0; i < n; ++i)
        items << m_windows.comboItemText(combo, i);
    return items;
}

QStringList QsoEditor::bandList()
{
    const Handle editor = m_windows.findWindow(HostLog::EditorClass);
    const Handle p1 = m_windows.findChild(editor, 0, Panel);
    const Handle p2 = m_windows.findChild(editor, p1, Panel);
    const Handle first = m_windows.findChild(p1, 0, Panel) ? nthChild(p1, Panel, 4) : nthChild(p2, Panel, 4);
    QStringList items = comboItems(nthChild(first, ComboClass, 2));
    items += comboItems(nthChild(nthChild(p1, Panel, 3), ComboClass, 2));
    items += comboItems(nthChild(nthChild(p2, Panel, 3), ComboClass, 2));
    return items;
}
