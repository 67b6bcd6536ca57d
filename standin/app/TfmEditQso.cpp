#include "TfmEditQso.h"

#include "WindowClass.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

TfmEditQso::TfmEditQso(const QsoRecord *qso, QWidget *parent)
    : HostForm(QStringLiteral("TfmEditQso"), OnClose::Destroy, parent)
{
    setWindowTitle(qso ? tr("Edit QSO - %1").arg(qso->callSign) : tr("Edit QSO"));
    auto *outer = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    outer->addLayout(form);

    auto field = [&](const QString &caption, const QString &text) {
        auto *e = WindowClass::tag(new QLineEdit(text, this), QStringLiteral("TdxEdit"));
        e->setReadOnly(true);
        form->addRow(caption, e);
    };
    if (qso) {
        field(tr("Call"), qso->callSign);
        field(tr("Date"), qso->qsoDate.toString(Qt::ISODate));
        field(tr("UTC"), qso->qsoTime.toString(QStringLiteral("HH:mm:ss")));
        field(tr("Band"), qso->digiBand);
        field(tr("Freq"), qso->freq);
        field(tr("Mode"), qso->qsoMode);
        field(tr("RST sent"), qso->rstSent);
        field(tr("RST rcvd"), qso->rstRcvd);
        field(tr("Locator"), qso->grid);
        field(tr("Entity"), qso->dxccPrefix);
        field(tr("Comment"), qso->comment);
    } else {
        form->addRow(new QLabel(tr("The log holds no QSO yet."), this));
    }

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    outer->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, this, &QWidget::close);
}
