#!/usr/bin/python3
"""Draws the screens' artwork: button strips, grid strip, backdrops and the
entry screen's outline mask.

Every shape is drawn at ESCALA times the final size and reduced with a box
filter, which anti-aliases edges. Text is written after the reduction, at the
final size, so that FreeType's hinting keeps small letters crisp.

Usage:  /usr/bin/python3 arte/dibuja_pantallas.py [output folder]
The default output folder is resources/pantallas next to this folder.
"""

import sys
from pathlib import Path

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

ESCALA = 4

# The screens' grey-blue (the window and panel colour, 7561297).
FONDO = (81, 96, 115)
# Base colour of the entry screen's HTML viewers (2695457).
OSCURO_VISOR = (33, 33, 41)

CARPETA_FUENTES = Path("/usr/share/fonts/truetype")
FUENTE_NEGRITA = [
    CARPETA_FUENTES / "liberation" / "LiberationSans-Bold.ttf",
    CARPETA_FUENTES / "dejavu" / "DejaVuSans-Bold.ttf",
]


def fuente(tamano):
    for ruta in FUENTE_NEGRITA:
        if ruta.exists():
            return ImageFont.truetype(str(ruta), tamano)
    raise SystemExit("No se encontró una fuente TrueType (instala fonts-liberation).")


# ---------------------------------------------------------------- helpers
# Coordinates given to the helpers are in final pixels; they scale them.


def e(v):
    """Final pixels to canvas pixels."""
    return int(round(v * ESCALA))


def lienzo(ancho, alto, color=FONDO):
    return Image.new("RGB", (ancho * ESCALA, alto * ESCALA), color)


def reduce(img):
    return img.reduce(ESCALA)


def mascara_vacia(img):
    return Image.new("L", img.size, 0)


def mascara_elipse(img, cx, cy, r, ry=None):
    ry = r if ry is None else ry
    m = mascara_vacia(img)
    ImageDraw.Draw(m).ellipse([e(cx - r), e(cy - ry), e(cx + r), e(cy + ry)], fill=255)
    return m


def mascara_rect(img, x0, y0, x1, y1, radio=0):
    m = mascara_vacia(img)
    caja = [e(x0), e(y0), e(x1) - 1, e(y1) - 1]
    if radio > 0:
        ImageDraw.Draw(m).rounded_rectangle(caja, radius=e(radio), fill=255)
    else:
        ImageDraw.Draw(m).rectangle(caja, fill=255)
    return m


def desplaza(m, dx, dy):
    return ImageChops.offset(m, e(dx), e(dy))


def resta(a, b):
    return ImageChops.subtract(a, b)


def une(a, b):
    return ImageChops.lighter(a, b)


def atenua(m, alfa):
    """Scales a mask by alfa (0..1)."""
    return m.point(lambda v: int(v * alfa + 0.5))


def difumina(m, radio):
    return m.filter(ImageFilter.GaussianBlur(e(radio)))


def erosiona(m, px):
    """Shrinks a mask by px final pixels."""
    n = 2 * e(px) + 1
    return m.filter(ImageFilter.MinFilter(n))


def degradado_v(tam, arriba, abajo, y0=0, y1=None):
    """Vertical gradient image of size tam; the ramp runs from row y0 to y1
    (canvas pixels) and is flat outside it."""
    ancho, alto = tam
    y1 = alto if y1 is None else y1
    rampa = Image.linear_gradient("L").resize((1, max(1, y1 - y0)), Image.BILINEAR)
    col = Image.new("L", (1, alto), 0)
    if y1 < alto:
        col.paste(255, (0, max(0, y1), 1, alto))
    if y0 < 0:
        rampa = rampa.crop((0, -y0, 1, rampa.height))
    col.paste(rampa, (0, max(0, y0)))
    m = col.resize((ancho, alto), Image.NEAREST)
    return Image.composite(Image.new("RGB", tam, abajo), Image.new("RGB", tam, arriba), m)


def degradado_radial(tam, cx, cy, r, centro, borde):
    """Radial gradient from centro at (cx, cy) to borde at radius r (final px)."""
    m = Image.new("L", tam, 255)
    anillo = Image.radial_gradient("L").resize((2 * e(r), 2 * e(r)), Image.BILINEAR)
    m.paste(anillo, (e(cx) - e(r), e(cy) - e(r)))
    return Image.composite(Image.new("RGB", tam, borde), Image.new("RGB", tam, centro), m)


def pinta(img, relleno, mascara):
    """Paints a colour or an image through a mask."""
    if isinstance(relleno, tuple):
        relleno = Image.new("RGB", img.size, relleno)
    img.paste(relleno, (0, 0), mascara)


def pinta_vertical(img, mascara, arriba, abajo, y0, y1):
    pinta(img, degradado_v(img.size, arriba, abajo, e(y0), e(y1)), mascara)


def sombra(img, mascara, dx, dy, radio, alfa, color=(0, 0, 0)):
    pinta(img, color, atenua(difumina(desplaza(mascara, dx, dy), radio), alfa))


def bisel(img, mascara, claro, oscuro, grosor=1.0, hundido=False):
    """Light rim on the top-left and dark rim on the bottom-right of a shape
    (swapped when hundido)."""
    arriba = resta(mascara, desplaza(mascara, grosor, grosor))
    abajo = resta(mascara, desplaza(mascara, -grosor, -grosor))
    if hundido:
        claro, oscuro = oscuro, claro
    pinta(img, claro, arriba)
    pinta(img, oscuro, abajo)


def texto(img, xy, cadena, tamano, color, centrado_en=None):
    d = ImageDraw.Draw(img)
    f = fuente(tamano)
    if centrado_en is not None:
        x0, x1 = centrado_en
        ancho = d.textlength(cadena, font=f)
        xy = (int(round((x0 + x1 - ancho) / 2)), xy[1])
    d.text(xy, cadena, font=f, fill=color)
    return d.textbbox(xy, cadena, font=f)


# ------------------------------------------------------- circular buttons

# Per frame: bezel ring top and bottom, face top and bottom, gloss strength.
ESTILOS_BOTON = {
    0: dict(aro=((176, 192, 212), (40, 50, 64)), cara=((84, 120, 160), (32, 50, 76)), brillo=0.22),
    1: dict(aro=((200, 255, 245), (0, 150, 140)), cara=((190, 255, 236), (0, 196, 168)), brillo=0.45),
    2: dict(aro=((122, 134, 150), (76, 88, 104)), cara=((102, 114, 130), (90, 102, 118)), brillo=0.06),
    3: dict(aro=((36, 44, 56), (150, 166, 188)), cara=((26, 40, 62), (66, 98, 134)), brillo=0.0),
    4: dict(aro=((170, 250, 255), (28, 120, 150)), cara=((104, 150, 196), (42, 72, 108)), brillo=0.26),
}


def boton_circular(lado, estado):
    """One frame of lado x lado: a round button on the screen colour."""
    img = lienzo(lado, lado)
    est = ESTILOS_BOTON[estado]
    c = lado / 2.0
    r_aro = lado * 0.455
    r_cara = lado * 0.39
    hundido = estado == 3
    cy_cara = c + (lado * 0.015 if hundido else 0.0)
    if hundido:
        r_cara -= lado * 0.01

    aro = mascara_elipse(img, c, c, r_aro)
    # Soft drop shadow (less when pressed in, none when faded).
    if estado != 2:
        sombra(img, aro, 0, lado * 0.02, lado * 0.025, 0.25 if hundido else 0.45)
    # Lit: a cyan halo around the button.
    if estado == 1:
        halo = mascara_elipse(img, c, c, r_aro + lado * 0.02)
        pinta(img, (90, 255, 225), atenua(difumina(halo, lado * 0.03), 0.85))
    if estado == 4:
        halo = mascara_elipse(img, c, c, r_aro + lado * 0.01)
        pinta(img, (120, 220, 240), atenua(difumina(halo, lado * 0.025), 0.5))

    pinta_vertical(img, aro, *est["aro"], c - r_aro, c + r_aro)
    # Thin dark groove between the ring and the face.
    ranura = mascara_elipse(img, c, cy_cara, r_cara + lado * 0.02)
    pinta(img, (20, 26, 34) if estado != 2 else (70, 82, 98), atenua(ranura, 0.8 if estado != 1 else 0.35))

    cara = mascara_elipse(img, c, cy_cara, r_cara)
    if estado == 1:
        pinta(img, degradado_radial(img.size, c, cy_cara + r_cara * 0.2, r_cara * 1.15, *est["cara"]), cara)
    else:
        pinta_vertical(img, cara, *est["cara"], cy_cara - r_cara, cy_cara + r_cara)

    if hundido:
        # Inner shadow along the top of the face: the button is pressed in.
        luna = resta(cara, desplaza(cara, 0, lado * 0.06))
        pinta(img, (0, 0, 0), ImageChops.multiply(atenua(difumina(luna, lado * 0.03), 0.8), cara))
    if est["brillo"] > 0:
        # Gloss on the upper part of the face, kept away from the caption.
        brillo = mascara_elipse(img, c, cy_cara - r_cara * 0.55, r_cara * 0.72, r_cara * 0.38)
        brillo = ImageChops.multiply(difumina(brillo, lado * 0.04), cara)
        pinta(img, (255, 255, 255), atenua(brillo, est["brillo"]))
    return reduce(img)


def tira(cuadros):
    ancho = sum(c.width for c in cuadros)
    img = Image.new("RGB", (ancho, cuadros[0].height), FONDO)
    x = 0
    for c in cuadros:
        img.paste(c, (x, 0))
        x += c.width
    return img


def fija_esquinas(img, lado):
    """The corners outside the circle must be exactly the screen colour, so
    that the frames sit seamlessly on the backdrops."""
    d = ImageDraw.Draw(img)
    for k in range(img.width // lado):
        x0 = k * lado
        c = lado / 2.0 - 0.5
        for y in range(lado):
            for x in range(lado):
                if (x - c) ** 2 + (y - c) ** 2 > (lado * 0.5 + 0.5) ** 2:
                    d.point((x0 + x, y), fill=FONDO)
    return img


def botones_circulares():
    return fija_esquinas(tira([boton_circular(42, k) for k in range(5)]), 42)


def botones_chicos():
    return fija_esquinas(tira([boton_circular(16, k) for k in range(5)]), 16)


# ------------------------------------------------------------ grid cells

HUECO_MALLA = (26, 31, 40)

# Per frame: face top and bottom, light rim, dark rim, sunken.
ESTILOS_CELDA = {
    0: ((66, 78, 96), (44, 53, 66), (112, 128, 150), (20, 24, 31), False),
    1: ((28, 34, 43), (38, 45, 56), (74, 86, 104), (12, 15, 20), True),
    2: ((114, 119, 126), (86, 90, 98), (214, 220, 228), (60, 64, 70), False),
    3: ((255, 228, 96), (234, 184, 38), (255, 248, 196), (148, 106, 8), False),
    4: ((192, 146, 22), (220, 176, 46), (252, 222, 124), (116, 84, 6), True),
}


def celda(estado):
    ancho, alto = 25, 20
    img = lienzo(ancho, alto, HUECO_MALLA)
    arriba, abajo, claro, oscuro, hundido = ESTILOS_CELDA[estado]
    forma = mascara_rect(img, 0.5, 0.5, ancho - 0.5, alto - 0.5, radio=2.5)
    pinta_vertical(img, forma, arriba, abajo, 0.5, alto - 0.5)
    if hundido:
        # Inner shade on the top-left edges.
        sombra_int = resta(forma, desplaza(forma, 1.5, 1.5))
        pinta(img, oscuro, atenua(difumina(sombra_int, 0.6), 0.9))
    bisel(img, forma, claro, oscuro, grosor=1.0, hundido=hundido)
    if estado == 2:
        # The current cell: a light ring all around.
        anillo = resta(forma, erosiona(forma, 1.0))
        pinta(img, claro, atenua(anillo, 0.85))
    return reduce(img)


def malla_celdas():
    return tira([celda(k) for k in range(5)])


# ------------------------------------------------------ exam backdrops


def tarjeta(img, x0, y0, x1, y1, radio=10):
    """A panel in the screen colour with a soft shadow and a raised bevel;
    its inside stays flat, since the viewers share that colour."""
    forma = mascara_rect(img, x0, y0, x1, y1, radio)
    sombra(img, forma, 0.8, 1.2, 1.6, 0.35, (30, 36, 46))
    pinta(img, FONDO, forma)
    bisel(img, forma, (128, 145, 166), (48, 58, 72), grosor=1.0)
    return forma


def panel_oscuro(img, x0, y0, x1, y1, radio=10):
    """The sunken dark panel behind the question grid and the pictures."""
    forma = mascara_rect(img, x0, y0, x1, y1, radio)
    sombra(img, forma, -0.6, -0.6, 1.0, 0.25, (140, 156, 176))
    pinta_vertical(img, forma, (46, 55, 69), (30, 36, 46), y0, y1)
    # A faint sheen across the top.
    brillo = mascara_elipse(img, (x0 + x1) / 2, y0, (x1 - x0) * 0.55, 60)
    pinta(img, (110, 140, 170), ImageChops.multiply(atenua(difumina(brillo, 30), 0.10), forma))
    interior = resta(forma, desplaza(forma, 2.0, 2.0))
    pinta(img, (12, 15, 20), atenua(difumina(interior, 1.0), 0.7))
    bisel(img, forma, (118, 134, 156), (16, 20, 26), grosor=1.0, hundido=True)
    return forma


def interfaz(ancha):
    img = lienzo(640, 480)
    # Question area: viewer at 27,10 and options 63..337 (wide: 301), option
    # buttons at x 20.
    derecha_pregunta = 313 if ancha else 349
    tarjeta(img, 6, 4, derecha_pregunta, 477)
    # Right panel: grid at 369,11 250x200, reading text 364..624, picture
    # frames 367..621 and (wide) 325..625, down to y 409.
    izquierda_panel = 318 if ancha else 356
    panel_oscuro(img, izquierda_panel, 4, 632, 415)
    # Bottom dock: aid buttons at 364/406/448, 429 (42x42) and the clock.
    tarjeta(img, izquierda_panel, 420, 632, 477)
    reloj = mascara_rect(img, 496, 426, 622, 474, radio=6)
    pinta_vertical(img, reloj, (22, 27, 35), (34, 41, 52), 426, 474)
    bisel(img, reloj, (130, 146, 168), (12, 15, 20), grosor=1.0, hundido=True)
    # A hairline between the position number and the time.
    ImageDraw.Draw(img).rectangle([e(542), e(431), e(542.5) - 1, e(446) - 1], fill=(70, 84, 102))
    return reduce(img)


# ------------------------------------------------------- entry screen

ANCHO_ENTRADA, ALTO_ENTRADA = 637, 479


# The wing on the right that holds the round buttons (x 587..630, y 171..294),
# their labels (x 503..578) and the "2018" label (604, 388).
ALA = (470, 148, 635, 422)
RADIO_ALA = 16
FILETE_ALA = 26


def forma_entrada(img):
    m = mascara_rect(img, 2, 2, 498, ALTO_ENTRADA - 2, radio=18)
    x0, y0, x1, y1 = ALA
    m = une(m, mascara_rect(img, x0, y0, x1, y1, radio=RADIO_ALA))
    # Concave fillets where the wing leaves the card, for a soft outline.
    borde, r = 498, FILETE_ALA
    arriba = resta(mascara_rect(img, borde - 1, y0 - r, borde + r, y0 + 1),
                   mascara_elipse(img, borde + r, y0 - r, r))
    abajo = resta(mascara_rect(img, borde - 1, y1 - 1, borde + r, y1 + r),
                  mascara_elipse(img, borde + r, y1 + r, r))
    return une(m, une(arriba, abajo))


def fondo_entrada():
    img = lienzo(ANCHO_ENTRADA, ALTO_ENTRADA, (60, 72, 88))
    forma = forma_entrada(img)
    pinta(img, FONDO, forma)
    # Raised rim following the window's outline.
    borde = resta(forma, erosiona(forma, 1.0))
    pinta(img, (34, 41, 52), borde)
    interior = erosiona(forma, 1.0)
    bisel(img, interior, (140, 157, 180), (52, 62, 76), grosor=1.25)
    # Faint second line for a bevelled look.
    segundo = resta(erosiona(forma, 3.0), erosiona(forma, 3.75))
    pinta(img, (98, 114, 136), atenua(segundo, 0.8))

    # Sunken bezel around the ficha box (24,29 73x25).
    caja = mascara_rect(img, 21, 26, 100, 57, radio=4)
    pinta(img, (44, 52, 66), caja)
    bisel(img, caja, (130, 146, 168), (24, 29, 37), grosor=1.0, hundido=True)

    # The dark well under the viewers (19..481, 72..456).
    pozo = mascara_rect(img, 14, 68, 486, 463, radio=8)
    pinta(img, OSCURO_VISOR, pozo)
    interior = resta(pozo, desplaza(pozo, 2.0, 2.0))
    pinta(img, (10, 10, 14), atenua(difumina(interior, 1.0), 0.8))
    bisel(img, pozo, (128, 145, 166), (14, 14, 18), grosor=1.0, hundido=True)

    return reduce(img), reduce(forma)


def mascara_entrada(forma_reducida):
    return forma_reducida.point(lambda v: 255 if v >= 128 else 0).convert("RGB")


# ------------------------------------------------------ results screen


def fondo_resultados():
    ancho, alto = 540, 460
    img = lienzo(ancho, alto)
    todo = mascara_rect(img, 0, 0, ancho, alto)
    pinta_vertical(img, todo, (98, 114, 136), (70, 84, 102), 0, alto)
    bisel(img, todo, (160, 176, 198), (34, 41, 52), grosor=1.5)
    borde = resta(todo, erosiona(todo, 0.75))
    pinta(img, (24, 29, 37), borde)

    # White panel: report 19,20 502x382 and legend 19,402 381x39, with a notch
    # at the lower right for the "Cerrar" button (411,415 116x36).
    panel = une(mascara_rect(img, 14, 15, 526, 407, radio=6),
                mascara_rect(img, 14, 15, 405, 446, radio=6))
    # Round the inner corner of the notch.
    filete = mascara_rect(img, 405, 407, 411, 413)
    filete = resta(filete, mascara_elipse(img, 411, 413, 6))
    panel = une(panel, filete)
    sombra(img, panel, -0.7, -0.7, 0.8, 0.6, (36, 44, 56))
    sombra(img, panel, 0.7, 0.7, 0.8, 0.7, (170, 186, 206))
    pinta(img, (255, 255, 255), panel)
    interior = resta(panel, desplaza(panel, 2.0, 2.0))
    pinta(img, (150, 160, 172), ImageChops.multiply(atenua(difumina(interior, 1.0), 0.5), panel))

    # A recessed seat for the button.
    asiento = mascara_rect(img, 407.5, 410.5, 531, 455.5, radio=7)
    pinta_vertical(img, asiento, (58, 70, 86), (76, 90, 109), 410.5, 455.5)
    bisel(img, asiento, (150, 166, 188), (30, 36, 46), grosor=1.0, hundido=True)
    return reduce(img)


# ------------------------------------------------------ exit confirmation


def aviso_salir():
    ancho, alto = 279, 92
    img = lienzo(ancho, alto)
    todo = mascara_rect(img, 0, 0, ancho, alto)
    titulo = mascara_rect(img, 0, 0, ancho, 19)
    pinta_vertical(img, titulo, (50, 60, 76), (26, 31, 40), 0, 19)
    linea = mascara_rect(img, 0, 19, ancho, 20)
    pinta(img, (70, 200, 210), atenua(linea, 0.7))
    bisel(img, todo, (150, 166, 188), (30, 36, 46), grosor=1.0)
    borde = resta(todo, erosiona(todo, 0.75))
    pinta(img, (20, 24, 31), borde)
    img = reduce(img)

    texto(img, (8, 2), "Aviso", 12, (255, 255, 255))
    caja = texto(img, (0, 25), "¿Seguro(a) de querer salir del examen?", 13, (255, 236, 64),
                 centrado_en=(0, ancho))
    assert caja[3] <= 45 and caja[0] >= 2 and caja[2] <= ancho - 2, caja
    return img


# ------------------------------------------------------- program icon

# The menu icon: an answer sheet with filled bubbles in front of the screens'
# grey-blue tile, and a round button with a "T" as on the entry screen. Drawn
# once at LADO_ICONO and reduced to the other sizes of the icon theme.
LADO_ICONO = 256
TAMANOS_ICONO = (256, 128, 64, 48, 32)
AMARILLO = (255, 204, 0)


def hoja_de_respuestas(img):
    hoja = mascara_rect(img, 52, 44, 178, 222, radio=10)
    sombra(img, hoja, 3, 5, 6, 0.45)
    pinta_vertical(img, hoja, (252, 252, 246), (226, 230, 236), 44, 222)
    d = ImageDraw.Draw(img)
    for fila, y in enumerate((84, 120, 156, 192)):
        burbuja = [e(76 - 11), e(y - 11), e(76 + 11), e(y + 11)]
        if fila % 2 == 0:
            d.ellipse(burbuja, fill=AMARILLO, outline=(60, 72, 88), width=e(2.5))
        else:
            d.ellipse(burbuja, fill=(252, 252, 246), outline=(60, 72, 88), width=e(2.5))
        d.rounded_rectangle([e(98), e(y - 4), e(160), e(y + 4)], radius=e(4), fill=(150, 162, 178))


def boton_t(img, cx, cy, r):
    est = ESTILOS_BOTON[0]
    aro = mascara_elipse(img, cx, cy, r)
    sombra(img, aro, 2, 4, 5, 0.5)
    pinta_vertical(img, aro, *est["aro"], cy - r, cy + r)
    cara = mascara_elipse(img, cx, cy, r * 0.84)
    pinta_vertical(img, cara, *est["cara"], cy - r, cy + r)
    brillo = mascara_elipse(img, cx, cy - r * 0.45, r * 0.6, r * 0.32)
    pinta(img, (255, 255, 255), atenua(ImageChops.multiply(difumina(brillo, 6), cara), 0.3))


def icono():
    lado = LADO_ICONO
    img = lienzo(lado, lado, (0, 0, 0))
    losa = mascara_rect(img, 8, 8, lado - 8, lado - 8, radio=46)
    pinta_vertical(img, losa, (104, 122, 146), (54, 64, 80), 8, lado - 8)
    bisel(img, losa, (150, 168, 190), (34, 41, 52), grosor=3.0)
    hoja_de_respuestas(img)
    cx, cy, r = 186, 178, 50
    boton_t(img, cx, cy, r)
    final = reduce(img)
    # The letter at the final size, centred on the button's face.
    f = fuente(70)
    d = ImageDraw.Draw(final)
    d.text((cx, cy + 2), "T", font=f, fill=(255, 255, 255), anchor="mm")
    alfa = reduce(losa)
    final.putalpha(alfa)
    return final


def iconos():
    grande = icono()
    return {n: grande if n == LADO_ICONO else grande.resize((n, n), Image.LANCZOS) for n in TAMANOS_ICONO}


# ------------------------------------------------------------- output

ARCHIVOS = [
    ("BOTONES_CIRCULARES", "botones_circulares.bmp"),
    ("BOTONES_CHICOS", "botones_chicos.bmp"),
    ("MALLA_CELDAS", "malla_celdas.bmp"),
    ("INTERFAZ_CLASICA_JPG", "interfaz_clasica.jpg"),
    ("INTERFAZ_ANCHA_JPG", "interfaz_ancha.jpg"),
    ("FONDO_ENTRADA_JPG", "fondo_entrada.jpg"),
    ("FONDO_ENTRADA_MASCARA", "fondo_entrada_mascara.bmp"),
    ("FONDO_RESULTADOS_JPG", "fondo_resultados.jpg"),
    ("AVISO_SALIR_JPG", "aviso_salir.jpg"),
]

TAMANOS = {
    "BOTONES_CIRCULARES": (210, 42),
    "BOTONES_CHICOS": (80, 16),
    "MALLA_CELDAS": (125, 20),
    "INTERFAZ_CLASICA_JPG": (640, 480),
    "INTERFAZ_ANCHA_JPG": (640, 480),
    "FONDO_ENTRADA_JPG": (637, 479),
    "FONDO_ENTRADA_MASCARA": (637, 479),
    "FONDO_RESULTADOS_JPG": (540, 460),
    "AVISO_SALIR_JPG": (279, 92),
}


def dibuja_todo():
    entrada, forma = fondo_entrada()
    return {
        "BOTONES_CIRCULARES": botones_circulares(),
        "BOTONES_CHICOS": botones_chicos(),
        "MALLA_CELDAS": malla_celdas(),
        "INTERFAZ_CLASICA_JPG": interfaz(ancha=False),
        "INTERFAZ_ANCHA_JPG": interfaz(ancha=True),
        "FONDO_ENTRADA_JPG": entrada,
        "FONDO_ENTRADA_MASCARA": mascara_entrada(forma),
        "FONDO_RESULTADOS_JPG": fondo_resultados(),
        "AVISO_SALIR_JPG": aviso_salir(),
    }


def graba(img, ruta):
    if ruta.suffix == ".jpg":
        # Baseline JPEG without chroma subsampling keeps thin coloured lines
        # and the yellow text clean.
        img.save(ruta, "JPEG", quality=92, progressive=False, optimize=False, subsampling=0)
    elif "mascara" in ruta.stem:
        # A shape is only inside or outside: one bit a pixel keeps the file
        # small and quick to read when the program starts.
        blanco_y_negro = img.convert("L").point(lambda v: 255 if v >= 128 else 0)
        blanco_y_negro.convert("1", dither=Image.Dither.NONE).save(ruta, "BMP")
    else:
        img.convert("RGB").save(ruta, "BMP")


def escribe_qrc(ruta_qrc, carpeta):
    lineas = ['<RCC>', '    <qresource prefix="/recursos">']
    for alias, archivo in ARCHIVOS:
        lineas.append(f'        <file alias="{alias}">{carpeta}/{archivo}</file>')
    lineas += ['    </qresource>', '</RCC>', '']
    ruta_qrc.write_text("\n".join(lineas), encoding="utf-8")


def main():
    raiz = Path(__file__).resolve().parent.parent
    salida = Path(sys.argv[1]) if len(sys.argv) > 1 else raiz / "resources" / "pantallas"
    salida_iconos = Path(sys.argv[1]) if len(sys.argv) > 1 else raiz / "resources" / "icono"
    salida.mkdir(parents=True, exist_ok=True)
    salida_iconos.mkdir(parents=True, exist_ok=True)
    imagenes = dibuja_todo()
    for alias, archivo in ARCHIVOS:
        img = imagenes[alias]
        if img.size != TAMANOS[alias]:
            raise SystemExit(f"{alias}: tamaño {img.size}, se esperaba {TAMANOS[alias]}")
        graba(img, salida / archivo)
        print(f"{alias:24} {img.width}x{img.height}  {salida / archivo}")
    for lado, img in iconos().items():
        ruta = salida_iconos / f"talvori-demo-{lado}.png"
        img.save(ruta, "PNG", optimize=True)
        print(f"{'ICONO':24} {lado}x{lado}  {ruta}")
    if len(sys.argv) == 1:
        escribe_qrc(raiz / "resources" / "pantallas.qrc", "pantallas")
        print(raiz / "resources" / "pantallas.qrc")


if __name__ == "__main__":
    main()
