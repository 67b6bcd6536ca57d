-- The award definitions: the award list, the entries of every award, and the
-- QSOs credited to an award without a confirmation.
CREATE TABLE Statistic (
    Id          INTEGER PRIMARY KEY,
    Description TEXT NOT NULL,
    Field       TEXT NOT NULL,  -- the log table column holding the award's key
    ValidDXCC   TEXT            -- one entity prefix a line; empty: every entity
);

CREATE TABLE Diplom (
    Awards      INTEGER NOT NULL,
    AKey        TEXT COLLATE NOCASE NOT NULL,
    Description TEXT,
    BKey        TEXT COLLATE NOCASE  -- continent of a DXCC entry
);
CREATE INDEX Diplom_Awards ON Diplom (Awards, AKey);

CREATE TABLE Avtozachet (
    Awards   INTEGER NOT NULL,
    Callsign TEXT COLLATE NOCASE NOT NULL,
    DigiBand TEXT COLLATE NOCASE,
    QSOMode  TEXT COLLATE NOCASE,
    QSOTime  TEXT,
    QSODate  TEXT
);
CREATE INDEX Avtozachet_Awards ON Avtozachet (Awards, Callsign);
