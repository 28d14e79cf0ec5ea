#!/usr/bin/env python3
"""Writes the print module's page layout "DEF_IMP.TXT" and the page pictures
of its forms, sheet and listing (data/ModImp/_PRN, data/ModImp/_WMF) from
one geometry, so that every box a picture draws and the field that prints
into it carry the same numbers. Run it after changing a page here; the
files it writes are the ones the build ships.

Units are twips from the printable area's corner; one character of the
layout's font (Courier New, 8 points) is 96 twips wide, and a text field at
y has its capitals between y + 17 and y + 123. Captions are text fields of
the layout whose counter is 1000 or above: they print their own
description, in both languages.
"""
import os
ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))
OUT_PRN = os.path.join(ROOT, "data", "ModImp", "_PRN")
OUT_WMF = os.path.join(ROOT, "data", "ModImp", "_WMF")
W, H = 11400, 16300          # drawing area in twips (printable area 11425 x 16357)
L, R = 150, 11250
CH = 96                      # one character of Courier New 8 pt, twips
BOXH = 260

lines = []   # layout lines
lit = [0]    # next caption counter per page

def P(code, desc, pic, vital):
    lines.append(f"P @ {code} @ {desc} @ {pic} @ {vital} @")
    lit[0] = 1000

def C(page, y, x, counter, typ, align, length, desc, vital="", obj="", prop="", lista=""):
    lines.append(" @ ".join(["C", page, str(y), str(x), "-", str(counter), "", "-", typ, align, vital, obj, prop,
                             str(length), desc, lista]).rstrip())

def T(page, y, x, text):
    """A caption: a text field of the layout whose description is printed."""
    lit[0] += 1
    C(page, y, x, lit[0], "T", "", 0, text)

class Svg:
    def __init__(self):
        self.parts = []
    def rect(self, x, y, w, h, fill="none", sw=15, stroke="#000"):
        self.parts.append(f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="{fill}" stroke="{stroke}" stroke-width="{sw}"/>')
    def band(self, x, y, w, h, fill="#dcdcdc"):
        self.parts.append(f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="{fill}"/>')
    def line(self, x1, y1, x2, y2, sw=15, stroke="#000"):
        self.parts.append(f'<line x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}" stroke="{stroke}" stroke-width="{sw}"/>')
    def raw(self, s):
        self.parts.append(s)
    def write(self, name, comment):
        head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{W // 15}" height="{H // 15}" viewBox="0 0 {W} {H}">\n'
                f'  <!-- {comment} -->\n')
        body = "\n".join("  " + p for p in self.parts)
        with open(os.path.join(OUT_WMF, name), "w", encoding="utf-8") as f:
            f.write(head + body + "\n</svg>\n")

def box(svg, page, x1, x2, top, caption=None, value=None, capy=None, heavy=False):
    """A box with its caption above it and its value inside.
    value: (counter, type, align, length, desc, vital, obj, prop)"""
    svg.rect(x1, top, x2 - x1, BOXH, sw=30 if heavy else 15)
    if caption:
        T(page, capy if capy is not None else top - 200, x1, caption)
    if value:
        counter, typ, align, length, desc, vital, obj, prop = value
        if align == "D":
            x = x2 - 60 - length * CH
        else:
            x = x1 + 80
        C(page, top + 60, x, counter, typ, align, length, desc, vital, obj, prop)

def section(svg, page, y, number, text):
    svg.band(0, y, W, 220)
    svg.line(0, y, W, y, 20)
    svg.line(0, y + 220, W, y + 220, 10)
    T(page, y + 30, L, f"{number}  {text}")

def emblem(svg):
    # A plain emblem: a shield with three bands.
    svg.raw('<path d="M 200 520 L 900 520 L 900 950 Q 900 1250 550 1380 Q 200 1250 200 950 Z" fill="none" stroke="#000" stroke-width="30"/>')
    for i, y in enumerate((650, 820, 990)):
        svg.raw(f'<rect x="260" y="{y}" width="580" height="90" fill="#{"555555" if i % 2 == 0 else "999999"}"/>')

# ---------------------------------------------------------------- the form
ROWS = [  # the rows of the return form window, at most 40 characters each
    ("Rendimiento de trabajo", "Lanaren etekinak"),
    ("Retribuciones de consejeros", "Kontseilarien ordainsariak"),
    ("Retribuciones de consejeros V.O.", "Kontseilarien ordainsariak V.O."),
    ("Trabajos de temporada", "Denboraldiko lanak"),
    ("Prestaciones por desempleo", "Langabezia-prestazioak"),
    ("Pensiones y haberes pasivos", "Pentsioak eta pasiboen ordainsariak"),
    ("Actividades artísticas, profesionales", "Arte- eta lanbide-jarduerak"),
    ("Act. agrícolas, ganaderas y forestales", "Nekazaritza, abeltzaintza, basogintza"),
    ("Retribuciones en especie", "Gauzazko ordainsariak"),
    ("Premios", "Sariak"),
    ("Otros rendimientos", "Beste etekin batzuk"),
]
COLS = [  # box number x, box from, box to, value length (an amount with its sign)
    (4000, 4250, 5500, 9),
    (5600, 5850, 8350, 18),
    (8450, 8700, 11250, 18),
]

def form(model):
    page = model + "01"
    monthly = model == "561"
    picture = f"MOD{model}.SVG"
    P(page, f"Modelo {model}: ejemplar de la declaración", picture, "")
    s = Svg()
    s.rect(0, 0, W, H, sw=30)
    # Header.
    s.line(0, 1450, W, 1450, 30)
    s.line(9700, 0, 9700, 1450, 30)
    emblem(s)
    T(page, 150, 1050, "ADMINISTRACIÓN TRIBUTARIA")
    T(page, 330, 1050, "ZERGA ADMINISTRAZIOA")
    if monthly:
        T(page, 150, 3750, "Declaración-liquidación mensual")
        T(page, 330, 3750, "Hileko aitorpen-likidazioa")
    else:
        T(page, 150, 3750, "Declaración-liquidación trimestral")
        T(page, 330, 3750, "Hiruhileko aitorpen-likidazioa")
    T(page, 620, 3750, "RETENCIONES E INGRESOS A CUENTA")
    T(page, 800, 3750, "Rendimientos del trabajo, actividades económicas y premios")
    T(page, 1020, 3750, "ATXIKIPENAK ETA KONTURAKO SARRERAK")
    T(page, 1200, 3750, "Lan etekinak, jarduera ekonomikoak eta sariak")
    T(page, 150, 9850, "Modelo / Eredua")
    T(page, 1060, 9850, "Mensual" if monthly else "Trimestral")
    T(page, 1240, 9850, "Hilekoa" if monthly else "Hiruhilekoa")
    s.raw(f'<text x="10550" y="980" font-family="Liberation Sans" font-weight="bold" font-size="720" '
          f'text-anchor="middle">{model}</text>')
    # The copy's band.
    s.line(0, 1750, W, 1750, 15)
    C(page, 1540, L, 311, "T", "I", 40, "Ejemplar", "", "OTROS", "EJEMPLAR")
    T(page, 1540, 4300, "Ref./Erref.:")
    C(page, 1540, 5550, 305, "T", "I", 13, "Referencia", "", "OTROS", "REFERENCIA")
    T(page, 1540, 7300, "Versión/Bertsioa:")
    C(page, 1540, 9000, 312, "T", "I", 20, "Versión del programa", "", "OTROS", "VERSION")

    # 1 Devengo.
    section(s, page, 1800, "1", "DEVENGO / SORTZAPENA")
    top = 2240
    box(s, page, L, 2050, top, "Ejercicio/Ekitaldia", (201, "N", "I", 4, "Ejercicio", "", "DEC560", "EJERCICIO"), capy=2040)
    box(s, page, 2200, 5400, top, "Periodo / Aldia", (326, "T", "I", 30, "Periodo", "", "OTROS", "IMP_LIT_PERIODO"), capy=2040)
    box(s, page, 5550, R, top, "Declaración complementaria / Aitorpen osagarria",
        (329, "T", "I", 57, "Declaración complementaria", "", "OTROS", "DEC_COMPLEMENTARIA"), capy=2040)

    # 2 Identificación.
    section(s, page, 2600, "2", "IDENTIFICACIÓN / IDENTIFIKAZIOA")
    top = 3040
    box(s, page, L, 1300, top, "NIF / IFZ", (101, "T", "I", 9, "NIF del declarante", "S", "DECLARANTE", "NIF"), capy=2840)
    box(s, page, 1400, 9300, top, "Apellidos y nombre o razón social / Deiturak eta izena edo izen soziala",
        (102, "T", "I", 60, "Apellidos y nombre", "", "DECLARANTE", "NOMBRE"), capy=2840)
    box(s, page, 9400, R, top, "Teléfono/Telefonoa", (114, "T", "I", 9, "Teléfono", "", "DECLARANTE", "TELEFONO"), capy=2840)
    top = 3540
    row_b = [
        (L, 1150, "Siglas/Mota", 103, 2, "Tipo de vía", "SIGLAS"),
        (1250, 5350, "Vía pública / Bide publikoa", 104, 40, "Vía pública", "CALLE"),
        (5450, 6350, "Nº / Zk.", 105, 5, "Número", "PORTAL"),
        (6450, 7350, "Letra", 106, 2, "Letra", "LETRA"),
        (7450, 8550, "Esc./Eskail.", 107, 2, "Escalera", "ESCALERA"),
        (8650, 9750, "Piso/Solai.", 108, 3, "Piso", "PISO"),
        (9850, R, "Mano/Aldea", 109, 3, "Mano", "MANO"),
    ]
    for x1, x2, cap, cnt, ln, desc, prop in row_b:
        box(s, page, x1, x2, top, cap, (cnt, "T", "I", ln, desc, "", "DECLARANTE", prop), capy=3340)
    top = 4040
    box(s, page, L, 1050, top, "C.P./P.K.", (110, "T", "I", 5, "Código postal", "", "DECLARANTE", "CP"), capy=3840)
    box(s, page, 1150, 4350, top, "Municipio / Udalerria", (111, "T", "I", 30, "Municipio", "", "DECLARANTE", "MUNICIPIO"), capy=3840)
    box(s, page, 4450, 7350, top, "Provincia / Probintzia", (112, "T", "I", 25, "Provincia", "", "DECLARANTE", "PROVINCIA"), capy=3840)
    box(s, page, 7450, 8550, top, "Cód./Kod.", (113, "T", "I", 2, "Código de provincia", "", "DECLARANTE", "PRO_COD"), capy=3840)

    # 3 Actividad.
    section(s, page, 4450, "3", "ACTIVIDAD PRINCIPAL / JARDUERA NAGUSIA")
    top = 4890
    box(s, page, L, 1650, top, "Sección/Atala", (115, "T", "I", 1, "Sección", "", "DECLARANTE", "ACT_CLA"), capy=4690)
    box(s, page, 1750, 3650, top, "Epígrafe/Epigrafea", (116, "T", "I", 7, "Epígrafe", "", "DECLARANTE", "ACT_EPI"), capy=4690)
    box(s, page, 3750, R, top, "Descripción / Deskribapena", (117, "T", "I", 60, "Descripción", "", "DECLARANTE", "ACT_PRAL"), capy=4690)

    # 4 Liquidación.
    section(s, page, 5300, "4", "LIQUIDACIÓN / LIKIDAZIOA")
    heads = [("Nº perceptores", "Hartzaileak"), ("Importe de las percepciones", "Ordainketen zenbatekoa"),
             ("Retenc. e ingr. a cuenta", "Atxikipenak eta k. sarrerak")]
    for (nx, bx1, bx2, ln), (c, e) in zip(COLS, heads):
        T(page, 5570, bx1 - 200 if nx == 4000 else nx, c)
        T(page, 5750, bx1 - 200 if nx == 4000 else nx, e)
    s.line(0, 5980, W, 5980, 10)
    def row(top, number_of, captions, boxes, heavy=False):
        if captions:
            T(page, top + 40, L, captions[0])
            if len(captions) > 1:
                T(page, top + 210, L, captions[1])
        for col, n in boxes:
            nx, bx1, bx2, ln = COLS[col]
            T(page, top + 130, nx, f"{n:02d}")
            kind = "ENTERO" if col == 0 else "IMPORTE"
            box(s, page, bx1, bx2, top + 70,
                value=(220 + n, "N" if col == 0 else "I", "D", ln, f"Casilla {n:02d}", "", "DEC560", f"PARTIDA{n:02d}"),
                heavy=heavy)
    for i, caps in enumerate(ROWS):
        top = 6000 + i * 400
        row(top, i, caps, [(0, i + 1), (1, i + 12), (2, i + 23)])
        s.line(L, top + 400, R, top + 400, 5, "#888")
    top = 6000 + 11 * 400
    s.line(0, top, W, top, 20)
    row(top, 11, ("TOTAL", "GUZTIRA"), [(0, 34), (1, 35), (2, 36)])
    top += 450
    s.line(0, top, W, top, 10)
    for n, caps, heavy in [(37, ("Recargo / Errekargua",), False),
                           (38, ("Otros importes a ingresar o deducir / Sartu edo kendu beharrekoak",), False),
                           (39, ("TOTAL A INGRESAR / GUZTIRA SARTU BEHARREKOA",), True)]:
        T(page, top + 130, L, caps[0])
        nx, bx1, bx2, ln = COLS[2]
        T(page, top + 130, nx, f"{n:02d}")
        box(s, page, bx1, bx2, top + 70, value=(220 + n, "I", "D", ln, f"Casilla {n:02d}", "", "DEC560", f"PARTIDA{n:02d}"),
            heavy=heavy)
        top += 400

    # 5 Ingreso.
    section(s, page, 12100, "5", "INGRESO / SARRERA")
    T(page, 12420, L, "Aplazamiento o deuda / Gerorapena edo zorra")
    box(s, page, 4400, R, 12360,
        value=(328, "T", "I", 60, "Aplazamiento o reconocimiento de deuda", "", "OTROS", "IMP_LIT_APLA_DEUDA"))
    T(page, 12740, L, "Domiciliación bancaria / Banku-helbideratzea")
    box(s, page, 4400, R, 12680, value=(306, "T", "", 0, "Cuenta de domiciliación", "", "OTROS", "PIE_PAG"))
    # 6 Firma.
    section(s, page, 12990, "6", "FIRMA / SINADURA")
    T(page, 13240, L, "Lugar y fecha / Tokia eta data")
    s.rect(L, 13440, 5850, BOXH)
    C(page, 13500, L + 80, 301, "T", "I", 30, "Localidad de la firma", "", "OTROS", "LOCALIDAD")
    C(page, 13500, 3250, 325, "T", "I", 28, "Fecha de la firma", "", "OTROS", "IMP_FECHA")
    s.rect(6150, 13240, R - 6150, 640)
    T(page, 13270, 6250, "Firma / Sinadura")
    # 7 The barcode.
    s.rect(L, 13960, R - L, 2240, sw=15)
    T(page, 13990, 250, "Espacio reservado para el código de barras / Barra-kodearentzako tokia")
    C(page, 14260, 600, 333, "B", "", 0, "Código de barras", "", "OTROS", "PDF_BMP_01")
    s.write(f"MOD{model}.svg", f"Form {model}: the page of its copies; boxes where page {page} of DEF_IMP.TXT puts "
            "the values, twips from the printable area's corner.")

# ------------------------------------------------------- the internet sheet
def sheet(model, code, many):
    P(code, f"Modelo {model}: hoja del fichero de Internet" + (" (varias declaraciones)" if many else ""),
      "HOJA_INTERNET.SVG", "S")
    page = code
    T(page, 150, 1050, "ADMINISTRACIÓN TRIBUTARIA")
    T(page, 330, 1050, "ZERGA ADMINISTRAZIOA")
    T(page, 620, 2700, "PRESENTACIÓN POR INTERNET: HOJA RESUMEN DEL FICHERO")
    T(page, 800, 2700, "INTERNET BIDEZKO AURKEZPENA: FITXATEGIAREN LABURPENA")
    T(page, 150, 9850, "Modelo / Eredua")
    C(page, 700, 10400, 405, "T", "I", 3, "Modelo", "", "XMLIMP", "XML_MODELO")
    section_sheet = [
        (1800, "1", "FICHERO / FITXATEGIA"),
        (4300, "2", "PRIMERA DECLARACIÓN DEL FICHERO / FITXATEGIKO LEHEN AITORPENA" if many else
                   "DECLARACIÓN / AITORPENA"),
        (8800, "3", "INSTRUCCIONES / JARRAIBIDEAK"),
    ]
    dummy = Svg()
    for y, n, text in section_sheet:
        section(dummy, page, y, n, text)
    s = dummy
    box(s, page, L, 7300, 2240, "Nombre del fichero / Fitxategiaren izena", capy=2040,
        value=(416, "T", "I", 60, "Fichero (abreviado)", "", "XMLIMP", "XML_NOM_FIC_AJUSTADO"))
    box(s, page, 7450, R, 2240, "Fecha / Data", capy=2040,
        value=(417, "T", "I", 10, "Fecha del fichero", "", "XMLIMP", "XML_FIC_FECHA"))
    box(s, page, L, 3650, 3040, "Tamaño en bytes / Tamaina bytetan", capy=2840,
        value=(418, "T", "D", 15, "Tamaño del fichero", "", "XMLIMP", "XML_FIC_TAM"))
    box(s, page, 3800, 7300, 3040, "Declaraciones / Aitorpenak", capy=2840,
        value=(419, "N", "D", 3, "Número de declaraciones", "", "XMLIMP", "XML_NUM_DEC"))
    box(s, page, 7450, R, 3040, "Versión / Bertsioa", capy=2840,
        value=(414, "T", "I", 20, "Versión del programa", "", "XMLIMP", "XML_VERSION"))
    box(s, page, L, 1300, 4740, "NIF / IFZ", capy=4540, value=(408, "T", "I", 9, "NIF", "", "XMLIMP", "XML_NIF"))
    box(s, page, 1400, R, 4740, "Apellidos y nombre o razón social / Deiturak eta izena edo izen soziala", capy=4540,
        value=(409, "T", "I", 60, "Apellidos y nombre", "", "XMLIMP", "XML_NOMBRE"))
    box(s, page, L, 2050, 5540, "Ejercicio/Ekitaldia", capy=5340,
        value=(406, "N", "I", 4, "Ejercicio", "", "XMLIMP", "XML_EJERCICIO"))
    box(s, page, 2200, 5400, 5540, "Periodo / Aldia", capy=5340,
        value=(407, "T", "I", 30, "Periodo", "", "XMLIMP", "XML_PERIODO"))
    box(s, page, 5550, R, 5540, "Forma de pago / Ordainketa-modua", capy=5340,
        value=(404, "T", "I", 55, "Forma de pago", "", "XMLIMP", "XML_FORMA_PAGO"))
    box(s, page, L, 3650, 6340, "Tipo de resultado / Emaitza mota", capy=6140,
        value=(412, "T", "I", 1, "Tipo de resultado", "", "XMLIMP", "XML_TIPO_RESULTADO"))
    box(s, page, 3800, 7300, 6340, "Resultado / Emaitza", capy=6140,
        value=(413, "T", "D", 20, "Resultado", "", "XMLIMP", "XML_RESULTADO"))
    if many:
        T(page, 7000, L, "Las declaraciones del fichero se relacionan en el listado adjunto.")
        T(page, 7180, L, "Fitxategiko aitorpenak erantsitako zerrendan daude.")
    texts = [
        "Presente el fichero por Internet sin cambiar su contenido: cualquier cambio lo invalida.",
        "Conserve esta hoja junto con el fichero hasta que la presentación se haya aceptado.",
        "Aurkeztu fitxategia Internet bidez edukia aldatu gabe: edozein aldaketak baliogabetzen du.",
        "Gorde orri hau fitxategiarekin batera, aurkezpena onartu arte.",
    ]
    for i, t in enumerate(texts):
        T(page, 9300 + i * 220 + (120 if i >= 2 else 0), L, t)
    return s

def sheet_picture(s_boxes):
    s = Svg()
    s.rect(0, 0, W, H, sw=30)
    s.line(0, 1450, W, 1450, 30)
    s.line(9700, 0, 9700, 1450, 30)
    emblem(s)
    s.rect(10250, 550, 700, BOXH + 120, sw=30)
    s.parts += s_boxes.parts
    s.write("HOJA_INTERNET.svg", "The summary sheet of an internet filing file (pages 56002, 56003, 56102, 56103 of "
            "DEF_IMP.TXT), twips from the printable area's corner.")

# ---------------------------------------------------------------- listing
LIST_TOP = 3000
LIST_COLS = [  # x, counter, align, length, caption es, caption eu, desc, prop
    (L, 420, "D", 3, "Nº", "Zk.", "Número de orden", "XML_NUMERACION"),
    (650, 408, "I", 9, "NIF", "IFZ", "NIF", "XML_NIF"),
    (1650, 409, "I", 45, "Apellidos y nombre", "Deiturak eta izena", "Apellidos y nombre", "XML_NOMBRE"),
    (6100, 404, "I", 25, "Forma de pago", "Ordainketa-modua", "Forma de pago", "XML_FORMA_PAGO"),
    (8650, 412, "I", 1, "Tipo", "Mota", "Tipo de resultado", "XML_TIPO_RESULTADO"),
    (9200, 413, "D", 20, "Resultado", "Emaitza", "Resultado", "XML_RESULTADO"),
]

def listing(model, code):
    P(code, f"Modelo {model}: listado del fichero de Internet", "LISTADO_INTERNET.SVG", "S")
    page = code
    T(page, 150, 1050, "ADMINISTRACIÓN TRIBUTARIA")
    T(page, 330, 1050, "ZERGA ADMINISTRAZIOA")
    T(page, 620, 2700, "PRESENTACIÓN POR INTERNET: DECLARACIONES DEL FICHERO")
    T(page, 800, 2700, "INTERNET BIDEZKO AURKEZPENA: FITXATEGIKO AITORPENAK")
    T(page, 150, 9850, "Modelo / Eredua")
    C(page, 700, 10400, 405, "T", "I", 3, "Modelo", "", "XMLIMP", "XML_MODELO")
    T(page, 1600, L, "Fichero / Fitxategia:")
    C(page, 1600, 2300, 416, "T", "I", 60, "Fichero (abreviado)", "", "XMLIMP", "XML_NOM_FIC_AJUSTADO")
    T(page, 1850, L, "Fecha / Data:")
    C(page, 1850, 2300, 417, "T", "I", 10, "Fecha del fichero", "", "XMLIMP", "XML_FIC_FECHA")
    T(page, 1850, 4500, "Declaraciones / Aitorpenak:")
    C(page, 1850, 7200, 419, "N", "I", 3, "Número de declaraciones", "", "XMLIMP", "XML_NUM_DEC")
    for x, cnt, align, ln, ces, ceu, desc, prop in LIST_COLS:
        T(page, 2380, x, ces)
        T(page, 2580, x, ceu)
        C(page, LIST_TOP, x, cnt, "T", align, ln, desc, "", "XMLIMP", prop, "S")

def listing_picture():
    s = Svg()
    s.rect(0, 0, W, H, sw=30)
    s.line(0, 1450, W, 1450, 30)
    s.line(9700, 0, 9700, 1450, 30)
    emblem(s)
    s.rect(10250, 550, 700, BOXH + 120, sw=30)
    s.band(0, 2300, W, 520)
    s.line(0, 2300, W, 2300, 20)
    s.line(0, 2820, W, 2820, 20)
    for i in range(1, 51, 2):     # a light band behind every other row
        s.band(0, LIST_TOP - 20 + i * 200, W, 200, "#f0f0f0")
    s.line(0, LIST_TOP - 20 + 50 * 200, W, LIST_TOP - 20 + 50 * 200, 20)
    s.write("LISTADO_INTERNET.svg", "The listing of an internet filing file, 50 rows 200 twips apart from y 3000 "
            "(pages 56004 and 56104 of DEF_IMP.TXT).")

for model in ("560", "561"):
    form(model)
boxes = None
for model in ("560", "561"):
    b1 = sheet(model, model + "02", False)
    b2 = sheet(model, model + "03", True)
    boxes = b1 if boxes is None else boxes
    listing(model, model + "04")
sheet_picture(boxes)
listing_picture()

REMARKS = [
    "- Page layout of the print module: one record a line, items separated by the at sign.",
    "- P: page code, description, picture in _WMF, vital S. C: page, y, x, -, counter, tag, -, type T N I B,",
    "- alignment D C I, vital S, object, property, length, description, list column S. Twips from the",
    "- printable area. A field whose counter is 1000 or above is a caption and prints its description.",
    "- Written by src/printmod/tools/generar_formularios.py together with the pictures it prints on.",
]
with open(os.path.join(OUT_PRN, "DEF_IMP.TXT"), "w", encoding="utf-8") as f:
    f.write("\n".join(REMARKS + lines) + "\n")
print(len(lines), "layout lines")
