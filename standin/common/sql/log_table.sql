-- One log's QSOs. %TABLE% is replaced by the checked, quoted table name.
-- Yes/No columns hold -1 for true and 0 for false, dates yyyy-MM-dd, times HH:mm:ss (UTC).
CREATE TABLE %TABLE% (
    ID           INTEGER PRIMARY KEY AUTOINCREMENT,
    CallSign     TEXT COLLATE NOCASE NOT NULL DEFAULT '',
    QSODate      TEXT,
    QSOTime      TEXT,
    DigiBand     TEXT COLLATE NOCASE,
    Freq         TEXT,
    QSOMode      TEXT COLLATE NOCASE,
    RSTSent      TEXT,
    RSTRcvd      TEXT,
    Grid         TEXT COLLATE NOCASE,
    Comment      TEXT,
    Memo         TEXT,
    DXCCPrefix   TEXT COLLATE NOCASE,
    Continent    TEXT COLLATE NOCASE,
    ValidDX      INTEGER NOT NULL DEFAULT 0,
    LoTWRec      INTEGER NOT NULL DEFAULT 0,
    QSLReceQSLcc INTEGER NOT NULL DEFAULT 0,
    QSLRec       INTEGER NOT NULL DEFAULT 0,
    QSLSent      INTEGER NOT NULL DEFAULT 0,
    IOTA         TEXT COLLATE NOCASE,
    Name         TEXT
);
CREATE INDEX %INDEX%_Call ON %TABLE% (CallSign, DigiBand, QSOMode);
CREATE INDEX %INDEX%_Entity ON %TABLE% (DXCCPrefix, DigiBand, QSOMode);
CREATE INDEX %INDEX%_Grid ON %TABLE% (QSOMode, Grid);
-- The host log's own statistics count by band and by continent.
CREATE INDEX %INDEX%_Band ON %TABLE% (DigiBand);
CREATE INDEX %INDEX%_Continent ON %TABLE% (Continent);
