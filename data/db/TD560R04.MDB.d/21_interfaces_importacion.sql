-- The import connections: how the person table of a sibling program's
-- database fills the object "DECLARANTE" of a declarant imported from it,
-- one chosen person at a time (a SELECT by the tax id on that database).
-- Each reads one table only, that program's "PERSONAS", whose columns are
-- the sibling program's own; the start-up design check leaves "PERSONAS"
-- out, so these tables are never looked for in the working database.
--
-- "IMPORTAR_2004_T590_001": the annual withholding-summary program (form
-- 590). It keeps the province by name (the import finds its code) and the
-- activity as an epigraph of six digits, "000000" for none; the section is
-- not kept.
INSERT INTO "INTERFACES_BAS" ("CONEXION", "TABLA", "CAMPO", "CLAVE", "OBJETO", "PROPIEDAD", "TIPO_BAS")
VALUES
    ('IMPORTAR_2004_T590_001', 'PERSONAS', 'NIF', 'S', 'DECLARANTE', 'NIF', 'TXT'),
    ('IMPORTAR_2004_T590_001', 'PERSONAS', 'NOMBRE', 'N', 'DECLARANTE', 'NOMBRE', 'TXT'),
    ('IMPORTAR_2004_T590_001', 'PERSONAS', 'SIGLAS', 'N', 'DECLARANTE', 'SIGLAS', 'TXT'),
    ('IMPORTAR_2004_T590_001', 'PERSONAS', 'VIA', 'N', 'DECLARANTE', 'CALLE', 'TXT'),
    ('IMPORTAR_2004_T590_001', 'PERSONAS', 'NUMERO', 'N', 'DECLARANTE', 'PORTAL', 'TXT'),
    ('IMPORTAR_2004_T590_001', 'PERSONAS', 'ESCALERA', 'N', 'DECLARANTE', 'ESCALERA', 'TXT'),
    ('IMPORTAR_2004_T590_001', 'PERSONAS', 'PISO', 'N', 'DECLARANTE', 'PISO', 'TXT'),
    ('IMPORTAR_2004_T590_001', 'PERSONAS', 'PUERTA', 'N', 'DECLARANTE', 'MANO', 'TXT'),
    ('IMPORTAR_2004_T590_001', 'PERSONAS', 'COD_POSTAL', 'N', 'DECLARANTE', 'CP', 'TXT'),
    ('IMPORTAR_2004_T590_001', 'PERSONAS', 'MUNICIPIO', 'N', 'DECLARANTE', 'MUNICIPIO', 'TXT'),
    ('IMPORTAR_2004_T590_001', 'PERSONAS', 'PROVINCIA', 'N', 'DECLARANTE', 'PROVINCIA', 'TXT'),
    ('IMPORTAR_2004_T590_001', 'PERSONAS', 'TELEFONO', 'N', 'DECLARANTE', 'TELEFONO', 'TXT'),
    ('IMPORTAR_2004_T590_001', 'PERSONAS', 'EPIGRAFE', 'N', 'DECLARANTE', 'ACT_EPI', 'TXT');

-- "IMPORTAR_2004_TKPA_001": the VAT-return program (form KPA). It keeps
-- the province by its code (the import writes its name), the activity as
-- section and epigraph, and its own large-company mark, which the import
-- keeps as it is.
INSERT INTO "INTERFACES_BAS" ("CONEXION", "TABLA", "CAMPO", "CLAVE", "OBJETO", "PROPIEDAD", "TIPO_BAS")
VALUES
    ('IMPORTAR_2004_TKPA_001', 'PERSONAS', 'NIF', 'S', 'DECLARANTE', 'NIF', 'TXT'),
    ('IMPORTAR_2004_TKPA_001', 'PERSONAS', 'NOMBRE', 'N', 'DECLARANTE', 'NOMBRE', 'TXT'),
    ('IMPORTAR_2004_TKPA_001', 'PERSONAS', 'SIGLAS', 'N', 'DECLARANTE', 'SIGLAS', 'TXT'),
    ('IMPORTAR_2004_TKPA_001', 'PERSONAS', 'CALLE', 'N', 'DECLARANTE', 'CALLE', 'TXT'),
    ('IMPORTAR_2004_TKPA_001', 'PERSONAS', 'NUMERO', 'N', 'DECLARANTE', 'PORTAL', 'TXT'),
    ('IMPORTAR_2004_TKPA_001', 'PERSONAS', 'ESCALERA', 'N', 'DECLARANTE', 'ESCALERA', 'TXT'),
    ('IMPORTAR_2004_TKPA_001', 'PERSONAS', 'PISO', 'N', 'DECLARANTE', 'PISO', 'TXT'),
    ('IMPORTAR_2004_TKPA_001', 'PERSONAS', 'MANO', 'N', 'DECLARANTE', 'MANO', 'TXT'),
    ('IMPORTAR_2004_TKPA_001', 'PERSONAS', 'CP', 'N', 'DECLARANTE', 'CP', 'TXT'),
    ('IMPORTAR_2004_TKPA_001', 'PERSONAS', 'MUNICIPIO', 'N', 'DECLARANTE', 'MUNICIPIO', 'TXT'),
    ('IMPORTAR_2004_TKPA_001', 'PERSONAS', 'COD_PROVINCIA', 'N', 'DECLARANTE', 'PRO_COD', 'NUM'),
    ('IMPORTAR_2004_TKPA_001', 'PERSONAS', 'TELEFONO', 'N', 'DECLARANTE', 'TELEFONO', 'TXT'),
    ('IMPORTAR_2004_TKPA_001', 'PERSONAS', 'SECCION', 'N', 'DECLARANTE', 'ACT_CLA', 'TXT'),
    ('IMPORTAR_2004_TKPA_001', 'PERSONAS', 'EPIGRAFE', 'N', 'DECLARANTE', 'ACT_EPI', 'TXT'),
    ('IMPORTAR_2004_TKPA_001', 'PERSONAS', 'GRAN_EMPRESA', 'N', 'DECLARANTE', 'GRAN_EMPRESA', 'TXT');
