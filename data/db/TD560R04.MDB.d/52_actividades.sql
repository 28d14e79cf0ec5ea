-- The declarant's main activity: the sections of the tax on economic
-- activities ("LISTA_SECCIONES", code list "SECCIONES") and their
-- epigraphs ("LISTA_EPIGRAFES", code list "EPIGRAFES"; the saved queries
-- "CONSULTA_EPI_0" to "CONSULTA_EPI_3" give one section's epigraphs to
-- the lists "LISTA_EPIGRAFES_0" to "LISTA_EPIGRAFES_3"). Section "0" is a
-- declarant without activity; its one epigraph is "00000".
--
-- An epigraph code is the epigraph's number without its point (673.1 is
-- "6731"); the declarant stores it in "ACT_EPI" and the section in
-- "ACT_CLA".
--
-- REPRESENTATIVE SUBSET: the official catalogue has some hundreds of
-- epigraphs; this edition ships a sample of common ones of each section.
-- The list "EPIGRAFES" is keyed by code alone, so the sample holds no code
-- twice across sections (PK_LISTA_EPIGRAFES); the full catalogue repeats
-- codes between sections 2 and 3.
CREATE TABLE "LISTA_SECCIONES" (
    "CODIGO"  TEXT(1)  NOT NULL COLLATE NOCASE,
    "DES_CAS" TEXT(60) NOT NULL,
    "DES_EUS" TEXT(60) NOT NULL,
    CONSTRAINT "PK_LISTA_SECCIONES" PRIMARY KEY ("CODIGO")
);

INSERT INTO "LISTA_SECCIONES" ("CODIGO", "DES_CAS", "DES_EUS") VALUES
    ('0', 'Sin actividad económica', 'Jarduera ekonomikorik gabe'),
    ('1', 'Actividades empresariales', 'Enpresa-jarduerak'),
    ('2', 'Actividades profesionales', 'Lanbide-jarduerak'),
    ('3', 'Actividades artísticas', 'Arte-jarduerak');

CREATE TABLE "LISTA_EPIGRAFES" (
    "SECCION" TEXT(1)   NOT NULL COLLATE NOCASE,
    "CODIGO"  TEXT(7)   NOT NULL COLLATE NOCASE,
    "DES_CAS" TEXT(160) NOT NULL,
    "DES_EUS" TEXT(160) NOT NULL,
    CONSTRAINT "PK_LISTA_EPIGRAFES" PRIMARY KEY ("CODIGO"),
    CONSTRAINT "FK_LISTA_EPIGRAFES_SECCION" FOREIGN KEY ("SECCION") REFERENCES "LISTA_SECCIONES" ("CODIGO")
);

INSERT INTO "LISTA_EPIGRAFES" ("SECCION", "CODIGO", "DES_CAS", "DES_EUS") VALUES
    ('0', '00000', 'Sin actividad económica', 'Jarduera ekonomikorik gabe'),
    ('1', '5011', 'Construcción completa, reparación y conservación de edificaciones',
                  'Eraikinen eraikuntza osoa, konponketa eta mantentzea'),
    ('1', '5041', 'Instalaciones eléctricas en general', 'Instalazio elektrikoak, oro har'),
    ('1', '5042', 'Instalaciones de fontanería, frío, calor y acondicionamiento de aire',
                  'Iturgintza, hotz, bero eta aire girotuko instalazioak'),
    ('1', '641', 'Comercio al por menor de frutas, verduras, hortalizas y tubérculos',
                 'Fruta, barazki, ortuari eta tuberkuluen txikizkako merkataritza'),
    ('1', '6421', 'Comercio al por menor de carne y despojos, y de productos y derivados cárnicos elaborados',
                  'Haragiaren eta erraien, eta haragizko produktu eta eratorri landuen txikizkako merkataritza'),
    ('1', '6441', 'Comercio al por menor de pan, pastelería, confitería y similares, y de leche y productos lácteos',
                  'Ogiaren, gozogintzaren, goxogintzaren eta antzekoen, eta esnearen eta esnekien txikizkako merkataritza'),
    ('1', '6471', 'Comercio al por menor de productos alimenticios y bebidas en establecimientos con vendedor',
                  'Elikagaien eta edarien txikizkako merkataritza, saltzailea duten establezimenduetan'),
    ('1', '6512', 'Comercio al por menor de prendas para el vestido y tocado',
                  'Jantzien eta buruko apaingarrien txikizkako merkataritza'),
    ('1', '6522', 'Comercio al por menor de productos de droguería, perfumería y cosmética',
                  'Drogeriako, lurringintzako eta kosmetikako produktuen txikizkako merkataritza'),
    ('1', '6531', 'Comercio al por menor de muebles', 'Altzarien txikizkako merkataritza'),
    ('1', '6541', 'Comercio al por menor de vehículos terrestres', 'Lurreko ibilgailuen txikizkako merkataritza'),
    ('1', '6595', 'Comercio al por menor de joyería, relojería, platería y bisutería',
                  'Bitxigintzako, erlojugintzako, zilargintzako eta bisuteriako artikuluen txikizkako merkataritza'),
    ('1', '6711', 'Servicios en restaurantes de cinco tenedores', 'Bost sardexkako jatetxeetako zerbitzuak'),
    ('1', '6714', 'Servicios en restaurantes de dos tenedores', 'Bi sardexkako jatetxeetako zerbitzuak'),
    ('1', '6731', 'Servicios en cafés y bares de categoría especial', 'Kategoria bereziko kafetegi eta tabernetako zerbitzuak'),
    ('1', '6732', 'Servicios en otros cafés y bares', 'Beste kafetegi eta taberna batzuetako zerbitzuak'),
    ('1', '681', 'Servicio de hospedaje en hoteles y moteles', 'Hotel eta moteletako ostatu-zerbitzua'),
    ('1', '6912', 'Reparación de vehículos automóviles, bicicletas y otros vehículos',
                  'Automobilen, bizikleten eta beste ibilgailu batzuen konponketa'),
    ('1', '7211', 'Transporte urbano colectivo', 'Hiri barruko garraio kolektiboa'),
    ('1', '7212', 'Transporte por autotaxis', 'Taxi bidezko garraioa'),
    ('1', '722', 'Transporte de mercancías por carretera', 'Errepideko salgai-garraioa'),
    ('1', '8331', 'Promoción de terrenos', 'Lursailen sustapena'),
    ('1', '8332', 'Promoción de edificaciones', 'Eraikinen sustapena'),
    ('1', '8431', 'Servicios técnicos de ingeniería', 'Ingeniaritzako zerbitzu teknikoak'),
    ('1', '844', 'Servicios de publicidad, relaciones públicas y similares',
                 'Publizitate, harreman publiko eta antzeko zerbitzuak'),
    ('1', '8612', 'Alquiler de locales industriales y otros alquileres',
                  'Industria-lokalen alokairua eta beste alokairu batzuk'),
    ('1', '9331', 'Enseñanza de conducción de vehículos', 'Ibilgailuak gidatzeko irakaskuntza'),
    ('1', '9671', 'Instalaciones deportivas', 'Kirol-instalazioak'),
    ('1', '9721', 'Servicios de peluquería de señora y caballero', 'Emakume eta gizonentzako ile-apaindegi zerbitzuak'),
    ('1', '9722', 'Salones e institutos de belleza', 'Edertasun-saloiak eta -institutuak'),
    ('2', '011', 'Ingenieros agrónomos y de montes', 'Nekazaritza- eta mendi-ingeniariak'),
    ('2', '411', 'Arquitectos', 'Arkitektoak'),
    ('2', '412', 'Arquitectos técnicos y aparejadores', 'Arkitekto teknikoak eta aparejadoreak'),
    ('2', '731', 'Abogados', 'Abokatuak'),
    ('2', '732', 'Procuradores de los tribunales', 'Auzitegietako prokuradoreak'),
    ('2', '733', 'Notarios', 'Notarioak'),
    ('2', '741', 'Economistas', 'Ekonomistak'),
    ('2', '763', 'Programadores y analistas de informática', 'Informatikako programatzaileak eta analistak'),
    ('2', '831', 'Médicos de medicina general', 'Medikuntza orokorreko medikuak'),
    ('2', '832', 'Médicos especialistas', 'Mediku espezialistak'),
    ('3', '031', 'Maestros, directores y compositores de música', 'Musikako maisuak, zuzendariak eta konpositoreak'),
    ('3', '032', 'Intérpretes de instrumentos musicales', 'Musika-tresnen interpreteak'),
    ('3', '033', 'Cantantes', 'Abeslariak');

CREATE VIEW "CONSULTA_EPI_0" AS
SELECT "CODIGO", "DES_CAS", "DES_EUS" FROM "LISTA_EPIGRAFES" WHERE "SECCION" = '0';
CREATE VIEW "CONSULTA_EPI_1" AS
SELECT "CODIGO", "DES_CAS", "DES_EUS" FROM "LISTA_EPIGRAFES" WHERE "SECCION" = '1';
CREATE VIEW "CONSULTA_EPI_2" AS
SELECT "CODIGO", "DES_CAS", "DES_EUS" FROM "LISTA_EPIGRAFES" WHERE "SECCION" = '2';
CREATE VIEW "CONSULTA_EPI_3" AS
SELECT "CODIGO", "DES_CAS", "DES_EUS" FROM "LISTA_EPIGRAFES" WHERE "SECCION" = '3';
