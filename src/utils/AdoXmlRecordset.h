#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QDateTime;
class QIODevice;

// Responsibility: a table in ADO's XML persistence format, read from or written to
// a file: the columns of its schema in order, and its rows as text in file order.
//
// The format, as ADO writes it (and as the host log keeps its country files):
//
//   <xml xmlns:s='uuid:BDC6E3F0-…' xmlns:dt='uuid:C2F41010-…'
//        xmlns:rs='urn:schemas-microsoft-com:rowset' xmlns:z='#RowsetSchema'>
//   <s:Schema id='RowsetSchema'>
//     <s:ElementType name='row' content='eltOnly'>
//       <s:AttributeType name='ID' rs:number='1'>
//         <s:datatype dt:type='int' dt:maxLength='4'/>
//       </s:AttributeType>
//       …one AttributeType per column, in column order…
//     </s:ElementType>
//   </s:Schema>
//   <rs:data>
//     <z:row ID='1' Name='…'/>     …one element per row, columns as attributes…
//   </rs:data>
//   </xml>
//
// - Elements are recognised by namespace, not by prefix.
// - A column whose name is not a valid XML name is written under a made-up
//   attribute name (name='c3') with its real name in rs:name.
// - A null value is an omitted attribute; it reads as a null QString, while an
//   attribute written as '' reads as an empty but non-null one.
// - dateTime values are written "yyyy-MM-ddTHH:mm:ss" in local time.
// - Rows pending in rs:insert or rs:update groups count as rows; rows in rs:delete
//   groups and the old values in rs:original do not.
// - Attributes of a row that no column names are ignored.
class AdoXmlRecordset
{
public:
    struct Column
    {
        QString name;
        QString type = QStringLiteral("string"); // dt:type: "int", "string", "dateTime", …
        int maxLength = 0;                         // dt:maxLength; 0 when not given
        bool isLong = false;                       // rs:long: a memo column
        bool nullable = true;
    };

    // Reads a whole recordset; on failure the recordset is left empty and error
    // (when given) says why, with the line of the fault.
    bool read(QIODevice &device, QString *error = nullptr);
    bool load(const QString &path, QString *error = nullptr);

    // The recordset in ADO's layout (tabs, single quotes, no declaration), UTF-8.
    QByteArray toXml() const;
    // Writes whole or not at all: a temporary file renamed over the target.
    bool save(const QString &path, QString *error = nullptr) const;

    void addColumn(const Column &column);
    // values in column order; missing trailing values are null.
    void addRow(const QStringList &values);
    void clear();

    const QList<Column> &columns() const { return m_columns; }
    // Position of the column named name (exact letter case), -1 if none.
    int columnIndex(const QString &name) const;
    qsizetype rowCount() const { return m_rows.size(); }
    // A null QString for a null value or a column out of range.
    QString value(qsizetype row, int column) const;

    // A date column's text as ADO writes it.
    static QString dateTimeText(const QDateTime &when);

private:
    QList<Column> m_columns;
    QList<QStringList> m_rows;
};
