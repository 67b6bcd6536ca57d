#include "AdoXmlRecordset.h"

#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QSaveFile>
#include <QXmlStreamReader>

namespace {

const QString kSchemaNs = QStringLiteral("uuid:BDC6E3F0-6DA3-11d1-A2A3-00AA00C14882");
const QString kDatatypeNs = QStringLiteral("uuid:C2F41010-65B3-11d1-A29F-00AA00C14882");
const QString kRowsetNs = QStringLiteral("urn:schemas-microsoft-com:rowset");
const QString kRowNs = QStringLiteral("#RowsetSchema");

// ADO keeps a column's own name as the attribute name when XML allows it.
bool isPlainXmlName(const QString &name)
{
    if (name.isEmpty())
        return false;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name.at(i).unicode();
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
        const bool other = (c >= '0' && c <= '9') || c == '-' || c == '.';
        if (!letter && !(i > 0 && other))
            return false;
    }
    return !name.startsWith(QLatin1String("xml"), Qt::CaseInsensitive);
}

QString attributeNameOf(const QString &name, int position)
{
    return isPlainXmlName(name) ? name : QStringLiteral("c%1").arg(position);
}

// For single-quoted attribute values; control characters as references so that
// the reader's attribute normalisation does not turn them into spaces.
void appendEscaped(QString &out, const QString &value)
{
    for (const QChar ch : value) {
        switch (ch.unicode()) {
        case '&': out += QLatin1String("&amp;"); break;
        case '<': out += QLatin1String("&lt;"); break;
        case '>': out += QLatin1String("&gt;"); break;
        case '\'': out += QLatin1String("&apos;"); break;
        case '"': out += QLatin1String("&quot;"); break;
        default:
            if (ch.unicode() < 0x20)
                out += QStringLiteral("&#x%1;").arg(uint(ch.unicode()), 0, 16);
            else
                out += ch;
        }
    }
}

void appendDatatype(QString &out, const AdoXmlRecordset::Column &c)
{
    out += QLatin1String("\t\t\t<s:datatype dt:type='");
    appendEscaped(out, c.type);
    out += QLatin1Char('\'');
    if (c.type == QLatin1String("dateTime")) {
        out += QLatin1String(" rs:dbtype='variantdate' dt:maxLength='16' rs:fixedlength='true'");
    } else if (c.type == QLatin1String("int")) {
        out += QLatin1String(" dt:maxLength='4' rs:precision='10' rs:fixedlength='true'");
    } else if (c.maxLength > 0) {
        out += QStringLiteral(" dt:maxLength='%1'").arg(c.maxLength);
    }
    if (c.isLong)
        out += QLatin1String(" rs:long='true'");
    if (!c.nullable)
        out += QLatin1String(" rs:maybenull='false'");
    out += QLatin1String("/>\n");
}

} // namespace

void AdoXmlRecordset::clear()
{
    m_columns.clear();
    m_rows.clear();
}

void AdoXmlRecordset::addColumn(const Column &column)
{
    m_columns.append(column);
    for (QStringList &row : m_rows)
        row.append(QString());
}

void AdoXmlRecordset::addRow(const QStringList &values)
{
    QStringList row = values.mid(0, m_columns.size());
    while (row.size() < m_columns.size())
        row.append(QString());
    m_rows.append(row);
}

int AdoXmlRecordset::columnIndex(const QString &name) const
{
    for (int i = 0; i < m_columns.size(); ++i) {
        if (m_columns.at(i).name == name)
            return i;
    }
    return -1;
}

QString AdoXmlRecordset::value(qsizetype row, int column) const
{
    if (row < 0 || row >= m_rows.size() || column < 0 || column >= m_columns.size())
        return QString();
    return m_rows.at(row).at(column);
}

QString AdoXmlRecordset::dateTimeText(const QDateTime &when)
{
    return when.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
}

bool AdoXmlRecordset::load(const QString &path, QString *error)
{
    clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return false;
    }
    QString why;
    if (!read(file, &why)) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(path, why);
        return false;
    }
    return true;
}

bool AdoXmlRecordset::read(QIODevice &device, QString *error)
{
    clear();
    QXmlStreamReader xml(&device);
    QHash<QString, int> byAttribute;
    bool inRowType = false;
    bool inColumn = false;
    bool sawSchema = false;
    int dataDepth = 0;   // nesting inside rs:data
    int skippedDepth = 0; // nesting inside rs:delete or rs:original
    QString fault;

    while (fault.isEmpty() && !xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            const QStringView ns = xml.namespaceUri();
            const QStringView name = xml.name();
            if (ns == kSchemaNs && name == QLatin1String("ElementType"))
                inRowType = false;
            else if (ns == kSchemaNs && name == QLatin1String("AttributeType"))
                inColumn = false;
            if (dataDepth > 0)
                --dataDepth;
            if (skippedDepth > 0)
                --skippedDepth;
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;

        const QStringView ns = xml.namespaceUri();
        const QStringView name = xml.name();
        const QXmlStreamAttributes attrs = xml.attributes();
        if (dataDepth > 0)
            ++dataDepth;
        if (skippedDepth > 0)
            ++skippedDepth;

        if (ns == kSchemaNs && name == QLatin1String("Schema")) {
            sawSchema = true;
        } else if (ns == kSchemaNs && name == QLatin1String("ElementType")) {
            inRowType = attrs.value(QLatin1String("name")) == QLatin1String("row");
        } else if (ns == kSchemaNs && name == QLatin1String("AttributeType") && inRowType) {
            Column c;
            const QString attributeName = attrs.value(QLatin1String("name")).toString();
            c.name = attrs.hasAttribute(kRowsetNs, QLatin1String("name"))
                         ? attrs.value(kRowsetNs, QLatin1String("name")).toString()
                         : attributeName;
            if (c.name.isEmpty()) {
                fault = QStringLiteral("a column without a name");
                break;
            }
            if (attrs.hasAttribute(kDatatypeNs, QLatin1String("type")))
                c.type = attrs.value(kDatatypeNs, QLatin1String("type")).toString();
            c.nullable = attrs.value(kRowsetNs, QLatin1String("nullable")) == QLatin1String("true")
                         || attrs.value(kRowsetNs, QLatin1String("maybenull")) == QLatin1String("true");
            byAttribute.insert(attributeName, int(m_columns.size()));
            m_columns.append(c);
            inColumn = true;
        } else if (ns == kSchemaNs && name == QLatin1String("datatype") && inColumn) {
            Column &c = m_columns.last();
            if (attrs.hasAttribute(kDatatypeNs, QLatin1String("type")))
                c.type = attrs.value(kDatatypeNs, QLatin1String("type")).toString();
            c.maxLength = attrs.value(kDatatypeNs, QLatin1String("maxLength")).toInt();
            c.isLong = attrs.value(kRowsetNs, QLatin1String("long")) == QLatin1String("true");
            if (attrs.value(kRowsetNs, QLatin1String("maybenull")) == QLatin1String("true"))
                c.nullable = true;
        } else if (ns == kRowsetNs && name == QLatin1String("data")) {
            if (!sawSchema) {
                fault = QStringLiteral("data before the schema");
                break;
            }
            dataDepth = 1;
        } else if (ns == kRowsetNs && dataDepth > 0
                   && (name == QLatin1String("delete") || name == QLatin1String("original"))) {
            if (skippedDepth == 0)
                skippedDepth = 1;
        } else if (ns == kRowNs && name == QLatin1String("row") && dataDepth > 0 && skippedDepth == 0) {
            QStringList row(m_columns.size(), QString());
            for (const QXmlStreamAttribute &a : attrs) {
                if (!a.namespaceUri().isEmpty())
                    continue;
                const auto column = byAttribute.constFind(a.name().toString());
                if (column != byAttribute.cend())
                    row[*column] = a.value().toString();
            }
            m_rows.append(row);
        }
    }

    if (fault.isEmpty() && xml.hasError())
        fault = xml.errorString();
    if (fault.isEmpty() && !sawSchema)
        fault = QStringLiteral("no schema");
    if (!fault.isEmpty()) {
        if (error)
            *error = QStringLiteral("line %1: %2").arg(xml.lineNumber()).arg(fault);
        clear();
        return false;
    }
    return true;
}

QByteArray AdoXmlRecordset::toXml() const
{
    QString out;
    out += QLatin1String("<xml xmlns:s='") + kSchemaNs + QLatin1String("'\n");
    out += QLatin1String("\txmlns:dt='") + kDatatypeNs + QLatin1String("'\n");
    out += QLatin1String("\txmlns:rs='") + kRowsetNs + QLatin1String("'\n");
    out += QLatin1String("\txmlns:z='") + kRowNs + QLatin1String("'>\n");
    out += QLatin1String("<s:Schema id='RowsetSchema'>\n");
    out += QLatin1String("\t<s:ElementType name='row' content='eltOnly' rs:updatable='true'>\n");

    QStringList attributeNames;
    for (int i = 0; i < m_columns.size(); ++i) {
        const Column &c = m_columns.at(i);
        const QString attributeName = attributeNameOf(c.name, i + 1);
        attributeNames.append(attributeName);
        out += QLatin1String("\t\t<s:AttributeType name='");
        appendEscaped(out, attributeName);
        out += QLatin1Char('\'');
        if (attributeName != c.name) {
            out += QLatin1String(" rs:name='");
            appendEscaped(out, c.name);
            out += QLatin1Char('\'');
        }
        out += QStringLiteral(" rs:number='%1'").arg(i + 1);
        if (c.nullable)
            out += QLatin1String(" rs:nullable='true'");
        out += QLatin1String(" rs:writeunknown='true'>\n");
        appendDatatype(out, c);
        out += QLatin1String("\t\t</s:AttributeType>\n");
    }
    out += QLatin1String("\t\t<s:extends type='rs:rowbase'/>\n");
    out += QLatin1String("\t</s:ElementType>\n");
    out += QLatin1String("</s:Schema>\n");
    out += QLatin1String("<rs:data>\n");
    for (const QStringList &row : m_rows) {
        out += QLatin1String("\t<z:row");
        for (int i = 0; i < row.size(); ++i) {
            if (row.at(i).isNull())
                continue;
            out += QLatin1Char(' ') + attributeNames.at(i) + QLatin1String("='");
            appendEscaped(out, row.at(i));
            out += QLatin1Char('\'');
        }
        out += QLatin1String("/>\n");
    }
    out += QLatin1String("</rs:data>\n");
    out += QLatin1String("</xml>\n");
    return out.toUtf8();
}

bool AdoXmlRecordset::save(const QString &path, QString *error) const
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return false;
    }
    file.write(toXml());
    if (!file.commit()) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}
