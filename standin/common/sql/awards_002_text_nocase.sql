-- Every text of the award database compares without regard to letter case, as
-- the host log's database engine does: the award list sorted by description puts
-- "eQSL ..." among the "E"s, not after "Z". SQLite cannot change a column's
-- collation in place, so each table is made anew with its rows copied over.
CREATE TABLE Statistic_new (
    Id          INTEGER PRIMARY KEY,
    Description TEXT COLLATE NOCASE NOT NULL,
    Field       TEXT COLLATE NOCASE NOT NULL,  -- the log table column holding the award's key
    ValidDXCC   TEXT COLLATE NOCASE            -- one entity prefix a line; empty: every entity
);
INSERT INTO Statistic_new (Id, Description, Field, ValidDXCC)
    SELECT Id, Description, Field, ValidDXCC FROM Statistic;
DROP TABLE Statistic;
ALTER TABLE Statistic_new RENAME TO Statistic;

CREATE TABLE Diplom_new (
    Awards      INTEGER NOT NULL,
    AKey        TEXT COLLATE NOCASE NOT NULL,
    Description TEXT COLLATE NOCASE,
    BKey        TEXT COLLATE NOCASE  -- continent of a DXCC entry
);
INSERT INTO Diplom_new (Awards, AKey, Description, BKey)
    SELECT Awards, AKey, Description, BKey FROM Diplom;
DROP TABLE Diplom;
ALTER TABLE Diplom_new RENAME TO Diplom;
CREATE INDEX Diplom_Awards ON Diplom (Awards, AKey);

CREATE TABLE Avtozachet_new (
    Awards   INTEGER NOT NULL,
    Callsign TEXT COLLATE NOCASE NOT NULL,
    DigiBand TEXT COLLATE NOCASE,
    QSOMode  TEXT COLLATE NOCASE,
    QSOTime  TEXT COLLATE NOCASE,
    QSODate  TEXT COLLATE NOCASE
);
INSERT INTO Avtozachet_new (Awards, Callsign, DigiBand, QSOMode, QSOTime, QSODate)
    SELECT Awards, Callsign, DigiBand, QSOMode, QSOTime, QSODate FROM Avtozachet;
DROP TABLE Avtozachet;
ALTER TABLE Avtozachet_new RENAME TO Avtozachet;
CREATE INDEX Avtozachet_Awards ON Avtozachet (Awards, Callsign);
