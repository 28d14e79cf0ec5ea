-- "LISTA_PROVINCIAS": the 52 Spanish provinces with their INE codes (the
-- first two digits of every postal code of the province), loaded with
-- numeric codes as the code list "PROVINCIAS" (keys "K_1" to "K_52"). The
-- return-form validator walks the keys 1 to 52 and needs them without a
-- gap.
--
-- The texts are upper-case: the declarant window completes a typed
-- province into the upper-cased text of its entry and the validator then
-- compares the stored text with the entry exactly.
CREATE TABLE "LISTA_PROVINCIAS" (
    "CODIGO"  TEXT(2)  NOT NULL COLLATE NOCASE,
    "TXT_CAS" TEXT(40) NOT NULL,
    "TXT_EUS" TEXT(40) NOT NULL,
    CONSTRAINT "PK_LISTA_PROVINCIAS" PRIMARY KEY ("CODIGO")
);

INSERT INTO "LISTA_PROVINCIAS" ("CODIGO", "TXT_CAS", "TXT_EUS") VALUES
    ('01', 'ÁLAVA', 'ARABA'),
    ('02', 'ALBACETE', 'ALBACETE'),
    ('03', 'ALICANTE', 'ALACANT'),
    ('04', 'ALMERÍA', 'ALMERIA'),
    ('05', 'ÁVILA', 'AVILA'),
    ('06', 'BADAJOZ', 'BADAJOZ'),
    ('07', 'ILLES BALEARS', 'BALEAR UHARTEAK'),
    ('08', 'BARCELONA', 'BARTZELONA'),
    ('09', 'BURGOS', 'BURGOS'),
    ('10', 'CÁCERES', 'CACERES'),
    ('11', 'CÁDIZ', 'CADIZ'),
    ('12', 'CASTELLÓN', 'CASTELLO'),
    ('13', 'CIUDAD REAL', 'CIUDAD REAL'),
    ('14', 'CÓRDOBA', 'CORDOBA'),
    ('15', 'A CORUÑA', 'A CORUÑA'),
    ('16', 'CUENCA', 'CUENCA'),
    ('17', 'GIRONA', 'GIRONA'),
    ('18', 'GRANADA', 'GRANADA'),
    ('19', 'GUADALAJARA', 'GUADALAJARA'),
    ('20', 'GIPUZKOA', 'GIPUZKOA'),
    ('21', 'HUELVA', 'HUELVA'),
    ('22', 'HUESCA', 'HUESCA'),
    ('23', 'JAÉN', 'JAEN'),
    ('24', 'LEÓN', 'LEON'),
    ('25', 'LLEIDA', 'LLEIDA'),
    ('26', 'LA RIOJA', 'ERRIOXA'),
    ('27', 'LUGO', 'LUGO'),
    ('28', 'MADRID', 'MADRIL'),
    ('29', 'MÁLAGA', 'MALAGA'),
    ('30', 'MURCIA', 'MURTZIA'),
    ('31', 'NAVARRA', 'NAFARROA'),
    ('32', 'OURENSE', 'OURENSE'),
    ('33', 'ASTURIAS', 'ASTURIAS'),
    ('34', 'PALENCIA', 'PALENTZIA'),
    ('35', 'LAS PALMAS', 'LAS PALMAS'),
    ('36', 'PONTEVEDRA', 'PONTEVEDRA'),
    ('37', 'SALAMANCA', 'SALAMANKA'),
    ('38', 'SANTA CRUZ DE TENERIFE', 'SANTA CRUZ TENERIFEKOA'),
    ('39', 'CANTABRIA', 'KANTABRIA'),
    ('40', 'SEGOVIA', 'SEGOVIA'),
    ('41', 'SEVILLA', 'SEVILLA'),
    ('42', 'SORIA', 'SORIA'),
    ('43', 'TARRAGONA', 'TARRAGONA'),
    ('44', 'TERUEL', 'TERUEL'),
    ('45', 'TOLEDO', 'TOLEDO'),
    ('46', 'VALENCIA', 'VALENTZIA'),
    ('47', 'VALLADOLID', 'VALLADOLID'),
    ('48', 'BIZKAIA', 'BIZKAIA'),
    ('49', 'ZAMORA', 'ZAMORA'),
    ('50', 'ZARAGOZA', 'ZARAGOZA'),
    ('51', 'CEUTA', 'CEUTA'),
    ('52', 'MELILLA', 'MELILLA');
