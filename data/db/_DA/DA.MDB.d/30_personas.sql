-- "PERSONAS": the persons of the writs (taxpayers, appellants and
-- representatives), one row per tax id: the address book the persons
-- dialog fills and looks a tax id up in. Storing a writ's persons inserts a
-- new tax id and rewrites a known one with what was typed.
--
-- A writ does not read its persons back from here: its own row keeps the
-- persons as they were when the writ was stored (40_escritos.sql), so that
-- changing a person's address for a new writ leaves the writs filed before
-- as they were filed.
--
-- The name, street, town and province compare with ESNOCASE, the order the
-- lists sort names in, so that "=" on them folds case and accents as that
-- order does.
--
-- Every column but the key is nullable: the SQL generation writes an empty
-- value as NULL.
CREATE TABLE "PERSONAS" (
    "NIF"    TEXT(9)  NOT NULL COLLATE NOCASE,
    "NOMBRE" TEXT(60) COLLATE ESNOCASE,
    "VIA"    TEXT(60) COLLATE ESNOCASE,
    "NUM"    TEXT(5)  COLLATE NOCASE,
    "PISO"   TEXT(3)  COLLATE NOCASE,
    "ESC"    TEXT(2)  COLLATE NOCASE,
    "PTA"    TEXT(3)  COLLATE NOCASE,
    "CPO"    TEXT(5)  COLLATE NOCASE,
    "MUN"    TEXT(30) COLLATE ESNOCASE,
    "PRO"    TEXT(25) COLLATE ESNOCASE,
    "TEL"    TEXT(9)  COLLATE NOCASE,
    "EMAIL"  TEXT(60) COLLATE NOCASE,
    CONSTRAINT "PK_PERSONAS" PRIMARY KEY ("NIF")
);
