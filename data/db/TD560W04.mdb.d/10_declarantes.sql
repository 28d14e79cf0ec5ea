-- Declarants of the working database: the person ("PERSONAS") and the
-- declarant ("DECLARANTES"), one row each per tax id. The connections
-- "DATOS_PERSONA" and "DATOS_DECLARANTE" of the reference database map the
-- object "DECLARANTE" onto them; "DATOS_BANCARIOS" rewrites the bank account
-- of "DECLARANTES".
--
-- The tax id is the key of both and compares without case, as the original
-- engine compared it (callers store it trimmed and upper-cased). A change of
-- tax id is one UPDATE of "PERSONAS"; the declarant row and its returns
-- follow it through ON UPDATE CASCADE. Deleting a person deletes its
-- declarant row and, through "DECLARACION560", its returns: the declarant
-- list asks before it deletes, and a restore empties "PERSONAS" first.
--
-- The name, street, town and province compare with ESNOCASE, the order the
-- lists sort names in, so that "=" on them folds case and accents as that
-- order does ("ÑANDÚ ÁLVAREZ" equals "ñandú álvarez").
--
-- Every column but the key is nullable: the SQL generation writes an empty
-- value as NULL.
CREATE TABLE "PERSONAS" (
    "NIF"       TEXT(9)  NOT NULL COLLATE NOCASE,
    "NOMBRE"    TEXT(60) COLLATE ESNOCASE,
    "SIGLAS"    TEXT(2)  COLLATE NOCASE,
    "CALLE"     TEXT(40) COLLATE ESNOCASE,
    "PORTAL"    TEXT(5)  COLLATE NOCASE,
    "LETRA"     TEXT(2)  COLLATE NOCASE,
    "ESCALERA"  TEXT(2)  COLLATE NOCASE,
    "PISO"      TEXT(3)  COLLATE NOCASE,
    "MANO"      TEXT(3)  COLLATE NOCASE,
    "CP"        TEXT(5)  COLLATE NOCASE,
    "MUNICIPIO" TEXT(30) COLLATE ESNOCASE,
    "PROVINCIA" TEXT(25) COLLATE ESNOCASE,
    "PRO_COD"   INTEGER,
    "TELEFONO"  TEXT(9)  COLLATE NOCASE,
    CONSTRAINT "PK_PERSONAS" PRIMARY KEY ("NIF")
);

CREATE TABLE "DECLARANTES" (
    "NIF"          TEXT(9)  NOT NULL COLLATE NOCASE,
    "ACT_CLA"      TEXT(1)  COLLATE NOCASE,
    "ACT_EPI"      TEXT(7)  COLLATE NOCASE,
    "ACT_PRAL"     TEXT(60) COLLATE NOCASE,
    "GRAN_EMPRESA" TEXT(1)  COLLATE NOCASE,
    "ENTIDAD"      TEXT(4)  COLLATE NOCASE,
    "SUCURSAL"     TEXT(4)  COLLATE NOCASE,
    "DC"           TEXT(2)  COLLATE NOCASE,
    "CUENTA"       TEXT(10) COLLATE NOCASE,
    CONSTRAINT "PK_DECLARANTES" PRIMARY KEY ("NIF"),
    CONSTRAINT "FK_DECLARANTES_PERSONAS" FOREIGN KEY ("NIF") REFERENCES "PERSONAS" ("NIF")
        ON UPDATE CASCADE ON DELETE CASCADE
);
