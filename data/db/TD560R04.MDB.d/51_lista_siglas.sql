-- "LISTA_SIGLAS": the street types of an address (code list "SIGLAS"),
-- with the two-letter codes of the statistical street catalogues.
CREATE TABLE "LISTA_SIGLAS" (
    "CODIGO"  TEXT(2)  NOT NULL COLLATE NOCASE,
    "TXT_CAS" TEXT(40) NOT NULL,
    "TXT_EUS" TEXT(40) NOT NULL,
    CONSTRAINT "PK_LISTA_SIGLAS" PRIMARY KEY ("CODIGO")
);

INSERT INTO "LISTA_SIGLAS" ("CODIGO", "TXT_CAS", "TXT_EUS") VALUES
    ('AL', 'Alameda', 'Zumardia'),
    ('AV', 'Avenida', 'Etorbidea'),
    ('BJ', 'Bajada', 'Jaitsiera'),
    ('BO', 'Barrio', 'Auzoa'),
    ('CJ', 'Callejón', 'Kalexka'),
    ('CL', 'Calle', 'Kalea'),
    ('CM', 'Camino', 'Bidea'),
    ('CR', 'Carretera', 'Errepidea'),
    ('CS', 'Caserío', 'Baserria'),
    ('CU', 'Cuesta', 'Aldapa'),
    ('GL', 'Glorieta', 'Biribilgunea'),
    ('LG', 'Lugar', 'Lekua'),
    ('PG', 'Polígono', 'Poligonoa'),
    ('PJ', 'Pasaje', 'Pasabidea'),
    ('PQ', 'Parque', 'Parkea'),
    ('PS', 'Paseo', 'Pasealekua'),
    ('PZ', 'Plaza', 'Plaza'),
    ('RD', 'Ronda', 'Erronda'),
    ('SD', 'Senda', 'Bidezidorra'),
    ('TR', 'Travesía', 'Zeharkalea'),
    ('UR', 'Urbanización', 'Urbanizazioa');
