#include "StandinOps.h"

#include "HostLogProgram.h"
#include "QsoFieldPanel.h"
#include "QsoJson.h"
#include "TfmEditNewQso.h"
#include "TfmEditQso.h"
#include "TfmOmniRig.h"
#include "WindowClass.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QJsonArray>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>

namespace {

QJsonObject sixFields(const QsoFieldPanel *p)
{
    return QJsonObject{
        {QStringLiteral("call"), p->call()->text()},
        {QStringLiteral("locator"), p->locator()->text()},
        {QStringLiteral("rstRcvd"), p->rstRcvd()->currentText()},
        {QStringLiteral("rstSent"), p->rstSent()->currentText()},
        {QStringLiteral("mode"), p->mode()->currentText()},
        {QStringLiteral("freq"), p->freq()->currentText()},
    };
}

// A closed form is gone even while Qt still holds the object.
bool open(const QWidget *form)
{
    return form && !WindowClass::of(form).isEmpty();
}

QJsonValue compact(const QsoFieldPanel *p)
{
    return p ? QJsonValue(sixFields(p)) : QJsonValue(QJsonValue::Null);
}

} // namespace

StandinOps::StandinOps(HostLogProgram &program)
    : m_program(program)
{
}

QJsonValue StandinOps::fields() const
{
    const TfmEditNewQso *e = m_program.editor();
    if (!open(e))
        return QJsonValue::Null;
    const QsoFieldPanel *f = e->fieldPanel();
    QJsonObject o = sixFields(f);
    o.insert(QStringLiteral("comment"), f->comment()->text());
    o.insert(QStringLiteral("memo"), f->memo()->toPlainText());
    o.insert(QStringLiteral("alt1"), compact(e->alternativePanel1()));
    o.insert(QStringLiteral("alt2"), compact(e->alternativePanel2()));
    o.insert(QStringLiteral("standard"), e->standardInterface());
    return o;
}

std::optional<QJsonValue> StandinOps::run(const QString &op, const QJsonObject &args)
{
    if (op == QLatin1String("standin.fields"))
        return fields();
    if (op == QLatin1String("standin.lastQsos")) {
        const QJsonValue count = args.value(QLatin1String("count"));
        if (!count.isUndefined() && !count.isDouble())
            return QJsonValue::Null;
        QJsonArray rows;
        for (const QsoRecord &q : m_program.lastQsos(int(std::clamp(count.toDouble(1), 0.0, 100000.0))))
            rows.append(QsoJson::toJson(q));
        return rows;
    }
    if (op == QLatin1String("standin.switchLog")) {
        const QJsonValue name = args.value(QLatin1String("name"));
        if (!name.isString())
            return QJsonValue::Null;
        return m_program.switchLog(name.toString());
    }
    if (op == QLatin1String("standin.setLayout")) {
        const QJsonValue standard = args.value(QLatin1String("standard"));
        if (!standard.isBool())
            return QJsonValue::Null;
        m_program.setStandardInterface(standard.toBool());
        return true;
    }
    if (op == QLatin1String("standin.openEditor")) {
        m_program.openEditor();
        return true;
    }
    if (op == QLatin1String("standin.closeEditor")) {
        m_program.closeEditor();
        return true;
    }
    if (op == QLatin1String("standin.openEditQso")) {
        m_program.openEditQso();
        return true;
    }
    if (op == QLatin1String("standin.closeEditQso")) {
        m_program.closeEditQso();
        return true;
    }
    if (op == QLatin1String("standin.lockDatabase")) {
        const QJsonValue ms = args.value(QLatin1String("ms"));
        if (!ms.isDouble())
            return QJsonValue::Null;
        return m_program.lockDatabase(int(std::clamp(ms.toDouble(), 0.0, 600000.0)));
    }
    if (op == QLatin1String("standin.currentLog"))
        return m_program.currentLog();
    if (op == QLatin1String("standin.state")) {
        return QJsonObject{
            {QStringLiteral("log"), m_program.currentLog()},
            {QStringLiteral("table"), m_program.currentTable()},
            {QStringLiteral("standard"), m_program.standardInterface()},
            {QStringLiteral("omniRigOn"), m_program.omniRig().catOn()},
            {QStringLiteral("showOmniRig"), m_program.omniRig().showOmniRig()},
            {QStringLiteral("rigWindowVisible"), m_program.rigWindow() && m_program.rigWindow()->isVisible()},
            {QStringLiteral("editor"), open(m_program.editor())},
            {QStringLiteral("editQso"), open(m_program.existingQsoEditor())},
        };
    }
    if (op == QLatin1String("standin.quit")) {
        // After the answer has gone out.
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        return true;
    }
    return std::nullopt;
}
