#!/usr/bin/python3
"""Draws the pictures of the demo's questions.

Writes the 29 picture resources built into the program (resources/reactivos/im1.jpg to im29.jpg,
aliases IM1_JPG to IM29_JPG in resources/reactivos.qrc) and the two picture files that the bank
names from Datos/ (demo/Datos/plano.jpg and demo/Datos/tabla.bmp).

Every number or label that a question asks about is drawn here: when you change a picture, read
the questions that name it (grep the picture's name in demo/Datos/) and keep them in step.

Run from anywhere:  /usr/bin/python3 demo/arte/dibuja_reactivos.py
Needs Pillow (Debian: python3-pil) and the Liberation fonts (fonts-liberation).
"""

import math
import os
import sys

from PIL import Image, ImageDraw, ImageFont

RAIZ = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SALIDA_RECURSOS = os.path.join(RAIZ, "resources", "reactivos")
SALIDA_DATOS = os.path.join(RAIZ, "demo", "Datos")
QRC = os.path.join(RAIZ, "resources", "reactivos.qrc")

FUENTES = "/usr/share/fonts/truetype/liberation"

NEGRO = (20, 20, 20)
GRIS = (120, 120, 120)
GRIS_CLARO = (225, 225, 225)
BLANCO = (255, 255, 255)
AZUL = (40, 90, 170)
AZUL_CLARO = (150, 190, 235)
ROJO = (200, 50, 40)
VERDE = (40, 140, 60)
VERDE_CLARO = (150, 210, 140)
AMARILLO = (240, 200, 40)
NARANJA = (235, 140, 40)
CAFE = (140, 90, 50)
MORADO = (130, 80, 160)


def fuente(tamano, negrita=False):
    nombre = "LiberationSans-Bold.ttf" if negrita else "LiberationSans-Regular.ttf"
    return ImageFont.truetype(os.path.join(FUENTES, nombre), tamano)


def lienzo(ancho, alto, fondo=BLANCO):
    imagen = Image.new("RGB", (ancho, alto), fondo)
    return imagen, ImageDraw.Draw(imagen)


def texto_centrado(d, x, y, texto, tam=12, color=NEGRO, negrita=False):
    f = fuente(tam, negrita)
    caja = d.textbbox((0, 0), texto, font=f)
    d.text((x - (caja[2] - caja[0]) / 2, y - (caja[3] - caja[1]) / 2 - caja[1]), texto, font=f, fill=color)


def texto(d, x, y, cadena, tam=12, color=NEGRO, negrita=False):
    d.text((x, y), cadena, font=fuente(tam, negrita), fill=color)


def flecha(d, a, b, color=NEGRO, ancho=2, punta=8):
    d.line([a, b], fill=color, width=ancho)
    ang = math.atan2(b[1] - a[1], b[0] - a[0])
    p1 = (b[0] - punta * math.cos(ang - 0.45), b[1] - punta * math.sin(ang - 0.45))
    p2 = (b[0] - punta * math.cos(ang + 0.45), b[1] - punta * math.sin(ang + 0.45))
    d.polygon([b, p1, p2], fill=color)


def marco(d, ancho, alto):
    d.rectangle([0, 0, ancho - 1, alto - 1], outline=GRIS)


# --- Pensamiento matemático -------------------------------------------------------------------

def im1():
    """Right triangle, legs 6 cm and 8 cm, hypotenuse x."""
    img, d = lienzo(220, 180)
    a, b, c = (40, 30), (40, 150), (200, 150)
    d.polygon([a, b, c], outline=NEGRO, fill=(235, 243, 255))
    d.line([a, b, c, a], fill=NEGRO, width=2)
    d.rectangle([40, 136, 54, 150], outline=NEGRO)
    texto_centrado(d, 22, 90, "6 cm", 13, AZUL, True)
    texto_centrado(d, 120, 166, "8 cm", 13, AZUL, True)
    texto_centrado(d, 132, 78, "x", 16, ROJO, True)
    marco(d, 220, 180)
    return img


def im2():
    """Bar chart: books sold per month."""
    img, d = lienzo(300, 220)
    texto_centrado(d, 150, 12, "Libros vendidos", 13, NEGRO, True)
    base, alto = 190, 150
    d.line([(40, 30), (40, base), (290, base)], fill=NEGRO, width=1)
    for v in range(0, 61, 10):
        y = base - v * alto / 60
        d.line([(36, y), (290, y)], fill=GRIS_CLARO if v else NEGRO)
        texto_centrado(d, 22, y, str(v), 10)
    datos = [("Ene", 40), ("Feb", 25), ("Mar", 55), ("Abr", 30), ("May", 45)]
    for i, (mes, v) in enumerate(datos):
        x = 55 + i * 47
        d.rectangle([x, base - v * alto / 60, x + 30, base - 1], fill=AZUL, outline=NEGRO)
        texto_centrado(d, x + 15, base - v * alto / 60 - 9, str(v), 11, NEGRO, True)
        texto_centrado(d, x + 15, base + 12, mes, 11)
    marco(d, 300, 220)
    return img


def im3():
    """Pie chart: favourite sport of 200 pupils."""
    img, d = lienzo(240, 240)
    texto_centrado(d, 120, 12, "Deporte favorito (200 alumnos)", 12, NEGRO, True)
    datos = [("Fútbol", 40, VERDE), ("Básquetbol", 25, NARANJA), ("Natación", 20, AZUL), ("Voleibol", 15, MORADO)]
    inicio = -90
    caja = [50, 35, 190, 175]
    for nombre, pct, color in datos:
        fin = inicio + pct * 3.6
        d.pieslice(caja, inicio, fin, fill=color, outline=BLANCO)
        medio = math.radians((inicio + fin) / 2)
        texto_centrado(d, 120 + 45 * math.cos(medio), 105 + 45 * math.sin(medio), f"{pct}%", 12, BLANCO, True)
        inicio = fin
    for i, (nombre, pct, color) in enumerate(datos):
        x = 12 + (i % 2) * 118
        y = 190 + (i // 2) * 22
        d.rectangle([x, y, x + 12, y + 12], fill=color)
        texto(d, x + 17, y - 1, nombre, 12)
    marco(d, 240, 240)
    return img


def im4():
    """Circle of radius 5 cm."""
    img, d = lienzo(160, 160)
    d.ellipse([20, 20, 140, 140], outline=NEGRO, width=2, fill=(240, 246, 255))
    d.ellipse([77, 77, 83, 83], fill=NEGRO)
    d.line([(80, 80), (140, 80)], fill=ROJO, width=2)
    texto_centrado(d, 110, 68, "r = 5 cm", 12, ROJO, True)
    marco(d, 160, 160)
    return img


def im5():
    """Number line from 0 to 2 in quarters, with the points Q (0.5) and P (1.25)."""
    img, d = lienzo(300, 90)
    x0, x1, y = 25, 275, 50
    flecha(d, (15, y), (290, y), NEGRO, 2, 7)
    for k in range(9):
        x = x0 + k * (x1 - x0) / 8
        d.line([(x, y - (9 if k % 4 == 0 else 5)), (x, y + (9 if k % 4 == 0 else 5))], fill=NEGRO, width=2)
        if k % 4 == 0:
            texto_centrado(d, x, y + 22, str(k // 4), 13, NEGRO, True)
    for nombre, k in (("Q", 2), ("P", 5)):
        x = x0 + k * (x1 - x0) / 8
        d.ellipse([x - 5, y - 5, x + 5, y + 5], fill=ROJO)
        texto_centrado(d, x, y - 22, nombre, 14, ROJO, True)
    marco(d, 300, 90)
    return img


def im6():
    """Triangular dot pattern: figures 1, 2 and 3."""
    img, d = lienzo(280, 120)
    for fig, cx in ((1, 40), (2, 125), (3, 220)):
        for fila in range(fig):
            for k in range(fila + 1):
                x = cx + (k - fila / 2) * 18
                y = 25 + fila * 18
                d.ellipse([x - 6, y - 6, x + 6, y + 6], fill=AZUL)
        texto_centrado(d, cx, 102, f"Figura {fig}", 12, NEGRO, True)
    marco(d, 280, 120)
    return img


def im7():
    """L-shaped figure: 10 by 8 with a 4 by 3 corner cut away."""
    img, d = lienzo(200, 200)
    u = 15  # pixels per unit
    x0, y0 = 25, 45
    puntos = [(x0, y0), (x0 + 6 * u, y0), (x0 + 6 * u, y0 + 3 * u), (x0 + 10 * u, y0 + 3 * u),
              (x0 + 10 * u, y0 + 8 * u), (x0, y0 + 8 * u)]
    d.polygon(puntos, fill=(255, 240, 215), outline=NEGRO)
    d.line(puntos + [puntos[0]], fill=NEGRO, width=2)
    # The corner cut away, dashed, carries its own two measures.
    for k in range(0, 4 * u, 8):
        d.line([(x0 + 6 * u + k, y0), (x0 + 6 * u + min(k + 4, 4 * u), y0)], fill=GRIS)
    for k in range(0, 3 * u, 8):
        d.line([(x0 + 10 * u, y0 + k), (x0 + 10 * u, y0 + min(k + 4, 3 * u))], fill=GRIS)
    texto_centrado(d, x0 + 5 * u, y0 + 8 * u + 12, "10", 13, AZUL, True)
    texto_centrado(d, x0 - 12, y0 + 4 * u, "8", 13, AZUL, True)
    texto_centrado(d, x0 + 8 * u, y0 - 10, "4", 13, ROJO, True)
    texto_centrado(d, x0 + 10 * u + 10, y0 + 1.5 * u, "3", 13, ROJO, True)
    texto_centrado(d, 100, 15, "Medidas en metros", 11, GRIS)
    marco(d, 200, 200)
    return img


def im8():
    """Coordinate plane: a line through A(0, 1) and B(2, 5)."""
    img, d = lienzo(240, 240)
    u, ox, oy = 30, 60, 200
    for k in range(-1, 6):
        d.line([(ox + k * u, 15), (ox + k * u, 225)], fill=GRIS_CLARO)
    for k in range(-1, 7):
        d.line([(15, oy - k * u), (230, oy - k * u)], fill=GRIS_CLARO)
    flecha(d, (15, oy), (232, oy), NEGRO, 1, 6)
    flecha(d, (ox, 228), (ox, 8), NEGRO, 1, 6)
    for k in range(1, 6):
        texto_centrado(d, ox + k * u, oy + 10, str(k), 10)
        texto_centrado(d, ox - 9, oy - k * u, str(k), 10)
    texto_centrado(d, ox - 9, oy + 10, "0", 10)
    d.line([(ox - 0.5 * u, oy - 0 * u), (ox + 2.75 * u, oy - 6.5 * u)], fill=AZUL, width=2)
    for nombre, x, y in (("A(0, 1)", 0, 1), ("B(2, 5)", 2, 5)):
        px, py = ox + x * u, oy - y * u
        d.ellipse([px - 4, py - 4, px + 4, py + 4], fill=ROJO)
        texto(d, px + 7, py - 5, nombre, 12, ROJO, True)
    marco(d, 240, 240)
    return img


def im9():
    """Line graph: temperature during one day."""
    img, d = lienzo(300, 200)
    texto_centrado(d, 160, 11, "Temperatura (°C)", 12, NEGRO, True)
    x0, y0, ancho, alto = 40, 170, 240, 140
    for t in range(10, 31, 5):
        y = y0 - (t - 10) * alto / 20
        d.line([(x0, y), (x0 + ancho, y)], fill=GRIS_CLARO)
        texto_centrado(d, 22, y, str(t), 10)
    d.line([(x0, 25), (x0, y0), (x0 + ancho, y0)], fill=NEGRO)
    datos = [(6, 12), (9, 18), (12, 26), (15, 28), (18, 20)]
    puntos = [(x0 + 20 + i * 50, y0 - (t - 10) * alto / 20) for i, (_, t) in enumerate(datos)]
    d.line(puntos, fill=ROJO, width=2)
    for (hora, t), (x, y) in zip(datos, puntos):
        d.ellipse([x - 4, y - 4, x + 4, y + 4], fill=ROJO)
        texto_centrado(d, x, y - 11, str(t), 10, ROJO, True)
        texto_centrado(d, x, y0 + 12, f"{hora} h", 11)
    marco(d, 300, 200)
    return img


def im10():
    """Balanced scale: three equal boxes against a 12 kg weight."""
    img, d = lienzo(220, 160)
    d.polygon([(110, 70), (95, 140), (125, 140)], fill=GRIS)
    d.line([(25, 70), (195, 70)], fill=NEGRO, width=4)
    d.line([(20, 140), (200, 140)], fill=NEGRO, width=2)
    for k in range(3):
        x = 28 + k * 22
        d.rectangle([x, 48, x + 19, 68], fill=NARANJA, outline=NEGRO)
    d.polygon([(150, 68), (158, 38), (182, 38), (190, 68)], fill=GRIS, outline=NEGRO)
    texto_centrado(d, 170, 54, "12 kg", 11, BLANCO, True)
    texto_centrado(d, 110, 152, "La balanza está en equilibrio", 11, GRIS)
    marco(d, 220, 160)
    return img


# --- Ciencias ---------------------------------------------------------------------------------

def foco(d, x, y, letra):
    d.ellipse([x - 14, y - 14, x + 14, y + 14], fill=(255, 245, 180), outline=NEGRO, width=2)
    d.line([(x - 6, y + 6), (x, y - 4), (x + 6, y + 6)], fill=NEGRO)
    texto_centrado(d, x, y - 26, letra, 13, NEGRO, True)


def im11():
    """Series circuit: a 9 V battery and two equal bulbs A and B."""
    img, d = lienzo(260, 180)
    d.rectangle([40, 40, 220, 150], outline=NEGRO, width=2)
    d.rectangle([30, 75, 50, 115], fill=BLANCO)
    d.line([(26, 85), (54, 85)], fill=NEGRO, width=3)
    d.line([(33, 95), (47, 95)], fill=NEGRO, width=3)
    d.line([(26, 105), (54, 105)], fill=NEGRO, width=3)
    texto(d, 60, 88, "9 V", 13, ROJO, True)
    for x, letra in ((105, "A"), (175, "B")):
        d.rectangle([x - 16, 30, x + 16, 50], fill=BLANCO)
        foco(d, x, 40, letra)
    texto_centrado(d, 130, 166, "Focos iguales conectados en serie", 11, GRIS)
    marco(d, 260, 180)
    return img


def im12():
    """Water cycle with the arrows 1 to 4."""
    img, d = lienzo(300, 220)
    d.rectangle([0, 0, 299, 219], fill=(225, 240, 255))
    d.polygon([(0, 220), (0, 170), (120, 170), (120, 220)], fill=AZUL)
    d.polygon([(120, 220), (120, 170), (190, 110), (240, 80), (299, 100), (299, 220)], fill=(130, 170, 90))
    d.line([(250, 95), (215, 140), (170, 160), (125, 172)], fill=AZUL, width=4)
    d.ellipse([250, 10, 290, 50], fill=AMARILLO)
    for cx in (100, 130, 160):
        d.ellipse([cx - 25, 25, cx + 25, 60], fill=BLANCO, outline=GRIS)
    texto(d, 10, 195, "Mar", 13, BLANCO, True)
    flecha(d, (60, 160), (80, 75), ROJO, 3, 10)
    texto_centrado(d, 55, 110, "1", 16, ROJO, True)
    flecha(d, (95, 70), (120, 50), ROJO, 3, 8)
    texto_centrado(d, 100, 45, "2", 16, ROJO, True)
    for x in (160, 175, 190):
        d.line([(x, 70), (x + 8, 100)], fill=AZUL, width=2)
    flecha(d, (200, 65), (210, 110), ROJO, 3, 10)
    texto_centrado(d, 222, 85, "3", 16, ROJO, True)
    flecha(d, (205, 150), (150, 168), ROJO, 3, 10)
    texto_centrado(d, 185, 178, "4", 16, ROJO, True)
    return img


def im13():
    """Food chain from bottom to top: grass, rabbit, fox, eagle."""
    img, d = lienzo(120, 395)
    seres = [("Águila", CAFE), ("Zorro", NARANJA), ("Conejo", GRIS), ("Pasto", VERDE)]
    for i, (nombre, color) in enumerate(seres):
        y = 40 + i * 100
        d.rounded_rectangle([15, y - 25, 105, y + 25], 10, fill=color, outline=NEGRO)
        texto_centrado(d, 60, y, nombre, 14, BLANCO, True)
        if i < 3:
            flecha(d, (60, y + 75), (60, y + 30), NEGRO, 3, 10)
    texto_centrado(d, 60, 388, "La flecha: «es comido por»", 9, GRIS)
    marco(d, 120, 395)
    return img


def im14():
    """The Sun and the four inner planets, marked A to D."""
    img, d = lienzo(300, 160, (15, 20, 45))
    d.ellipse([-60, 20, 30, 140], fill=AMARILLO)
    texto_centrado(d, 10, 150, "Sol", 11, AMARILLO, True)
    planetas = [(70, 5, (170, 160, 150)), (120, 9, (230, 200, 120)), (180, 10, (70, 130, 220)), (245, 7, (210, 90, 50))]
    for (x, r, color), letra in zip(planetas, "ABCD"):
        d.arc([10 - (x - 10), 80 - (x - 10), 10 + (x - 10), 80 + (x - 10)], -40, 40, fill=(90, 90, 120))
        d.ellipse([x - r, 80 - r, x + r, 80 + r], fill=color)
        texto_centrado(d, x, 80 + r + 14, letra, 14, BLANCO, True)
    return img


def im15():
    """Lever: 20 kg load 1 m from the fulcrum, effort 2 m from it on the other side."""
    img, d = lienzo(280, 140)
    d.line([(30, 75), (250, 75)], fill=CAFE, width=6)
    d.polygon([(110, 78), (95, 115), (125, 115)], fill=GRIS, outline=NEGRO)
    d.line([(10, 116), (270, 116)], fill=NEGRO, width=2)
    d.rectangle([30, 40, 60, 72], fill=NARANJA, outline=NEGRO)
    texto_centrado(d, 45, 56, "20 kg", 10, NEGRO, True)
    flecha(d, (240, 25), (240, 70), ROJO, 3, 10)
    texto_centrado(d, 240, 15, "F = ?", 12, ROJO, True)
    for x in (45, 110, 240):
        d.line([(x, 84), (x, 96)], fill=AZUL)
    d.line([(45, 90), (240, 90)], fill=AZUL)
    texto_centrado(d, 77, 102, "1 m", 11, AZUL, True)
    texto_centrado(d, 175, 102, "2 m", 11, AZUL, True)
    marco(d, 280, 140)
    return img


def im16():
    """Clinical thermometer reading 37 °C (scale 30 to 42)."""
    img, d = lienzo(62, 220)
    x = 40
    d.rounded_rectangle([x - 6, 12, x + 6, 185], 6, fill=BLANCO, outline=NEGRO)
    d.ellipse([x - 11, 180, x + 11, 202], fill=ROJO, outline=NEGRO)
    arriba, abajo = 20, 175

    def y_de(t):
        return abajo - (t - 30) * (abajo - arriba) / 12

    d.rectangle([x - 3, y_de(37), x + 3, 190], fill=ROJO)
    for t in range(30, 43):
        y = y_de(t)
        d.line([(x - 6, y), (x - (12 if t % 2 == 0 else 9), y)], fill=NEGRO)
        if t % 2 == 0:
            texto_centrado(d, 15, y, str(t), 10)
    texto_centrado(d, 31, 212, "°C", 10, NEGRO, True)
    return img


def im17():
    """Plant cell with the parts A to D."""
    img, d = lienzo(240, 200)
    d.rounded_rectangle([30, 25, 180, 175], 12, fill=(200, 235, 180), outline=VERDE, width=5)
    d.rounded_rectangle([90, 60, 165, 150], 25, fill=(200, 220, 245), outline=AZUL)
    d.ellipse([45, 45, 85, 85], fill=(180, 150, 200), outline=MORADO, width=2)
    d.ellipse([58, 58, 70, 70], fill=MORADO)
    for cx, cy in ((55, 125), (70, 150), (110, 40), (150, 40)):
        d.ellipse([cx - 10, cy - 6, cx + 10, cy + 6], fill=VERDE, outline=(20, 90, 30))
    etiquetas = [("A", (178, 100), (215, 100)), ("B", (65, 65), (215, 20)),
                 ("C", (72, 150), (215, 180)), ("D", (140, 110), (215, 140))]
    for letra, punta, rotulo in etiquetas:
        d.line([punta, (rotulo[0] - 8, rotulo[1])], fill=NEGRO)
        texto_centrado(d, rotulo[0], rotulo[1], letra, 14, ROJO, True)
    marco(d, 240, 200)
    return img


def im18():
    """Heating curve of water: temperature against time with flat parts at 0 and 100 °C."""
    img, d = lienzo(280, 220)
    x0, y0 = 45, 185

    def y_de(t):
        return y0 - (t + 20) * 150 / 140

    d.line([(x0, 20), (x0, y0), (270, y0)], fill=NEGRO)
    for t in (-20, 0, 50, 100):
        d.line([(x0, y_de(t)), (270, y_de(t))], fill=GRIS_CLARO)
        texto_centrado(d, 24, y_de(t), str(t), 10)
    puntos = [(x0, y_de(-20)), (80, y_de(0)), (120, y_de(0)), (175, y_de(100)), (245, y_de(100)), (265, y_de(115))]
    d.line(puntos, fill=ROJO, width=3)
    texto_centrado(d, 150, 205, "Tiempo de calentamiento (min)", 10)
    texto(d, 50, 8, "Temperatura (°C)", 11, NEGRO, True)
    return img


def iman(d, x, y, izquierda, derecha):
    d.rectangle([x, y, x + 35, y + 28], fill=ROJO if izquierda == "N" else AZUL, outline=NEGRO)
    d.rectangle([x + 35, y, x + 70, y + 28], fill=ROJO if derecha == "N" else AZUL, outline=NEGRO)
    texto_centrado(d, x + 17, y + 14, izquierda, 14, BLANCO, True)
    texto_centrado(d, x + 52, y + 14, derecha, 14, BLANCO, True)


def im20():
    """Two bar magnets with the south pole of one facing the north pole of the other."""
    img, d = lienzo(200, 120)
    iman(d, 15, 45, "N", "S")
    iman(d, 115, 45, "N", "S")
    texto_centrado(d, 100, 105, "Imán 1          Imán 2", 11, GRIS)
    marco(d, 200, 120)
    return img


def im21():
    """Four phases of the Moon, numbered 1 to 4."""
    img, d = lienzo(300, 100, (15, 20, 45))
    claro, oscuro = (235, 235, 215), (50, 55, 75)
    for k in range(4):
        cx, cy, r = 40 + k * 73, 42, 26
        caja = [cx - r, cy - r, cx + r, cy + r]
        d.ellipse(caja, fill=oscuro)
        if k == 1:
            d.pieslice(caja, -90, 90, fill=claro)
        elif k == 2:
            d.ellipse(caja, fill=claro)
        elif k == 3:
            d.pieslice(caja, 90, 270, fill=claro)
        texto_centrado(d, cx, 86, str(k + 1), 14, BLANCO, True)
    return img


# --- Inglés -----------------------------------------------------------------------------------

def im19():
    """Town map (286 x 251): the bank between the school and the park; the library next to the hospital."""
    img, d = lienzo(286, 251, (235, 235, 225))
    d.rectangle([0, 105, 285, 140], fill=(190, 190, 190))
    d.rectangle([177, 0, 211, 250], fill=(190, 190, 190))
    texto_centrado(d, 88, 122, "Main Street", 11, NEGRO, True)
    edificios = [
        ("SCHOOL", [4, 30, 58, 98], NARANJA), ("BANK", [62, 30, 116, 98], AZUL),
        ("HOSPITAL", [215, 10, 282, 52], ROJO), ("LIBRARY", [215, 56, 282, 98], MORADO),
        ("SUPERMARKET", [4, 148, 110, 198], CAFE), ("CAFÉ", [114, 148, 172, 198], GRIS),
        ("CINEMA", [4, 205, 110, 245], (60, 60, 60)), ("STATION", [215, 148, 282, 198], AZUL),
    ]
    for nombre, caja, color in edificios:
        d.rectangle(caja, fill=color, outline=NEGRO)
        texto_centrado(d, (caja[0] + caja[2]) / 2, (caja[1] + caja[3]) / 2, nombre, 10, BLANCO, True)
    d.rectangle([120, 30, 173, 98], fill=VERDE_CLARO, outline=VERDE)
    texto_centrado(d, 146, 64, "PARK", 11, (20, 90, 30), True)
    for x in (133, 160):
        d.ellipse([x - 7, 38, x + 7, 52], fill=VERDE)
    texto_centrado(d, 146, 12, "N", 12, NEGRO, True)
    flecha(d, (146, 28), (146, 18), NEGRO, 2, 5)
    marco(d, 286, 251)
    return img


def im22():
    """Clock showing a quarter to eight."""
    img, d = lienzo(140, 140)
    cx, cy, r = 70, 70, 60
    d.ellipse([cx - r, cy - r, cx + r, cy + r], fill=BLANCO, outline=NEGRO, width=3)
    for h in range(1, 13):
        ang = math.radians(h * 30 - 90)
        texto_centrado(d, cx + 48 * math.cos(ang), cy + 48 * math.sin(ang), str(h), 11, NEGRO, True)
    horas = 7 + 45 / 60
    ang_h = math.radians(horas * 30 - 90)
    ang_m = math.radians(45 * 6 - 90)
    d.line([(cx, cy), (cx + 30 * math.cos(ang_h), cy + 30 * math.sin(ang_h))], fill=NEGRO, width=5)
    d.line([(cx, cy), (cx + 44 * math.cos(ang_m), cy + 44 * math.sin(ang_m))], fill=NEGRO, width=3)
    d.ellipse([cx - 4, cy - 4, cx + 4, cy + 4], fill=ROJO)
    return img


def sol(d, x, y):
    d.ellipse([x - 12, y - 12, x + 12, y + 12], fill=AMARILLO)
    for k in range(8):
        a = math.radians(k * 45)
        d.line([(x + 15 * math.cos(a), y + 15 * math.sin(a)), (x + 20 * math.cos(a), y + 20 * math.sin(a))],
               fill=NARANJA, width=2)


def nube(d, x, y, color=(200, 205, 215)):
    for dx, dy, r in ((-10, 2, 10), (0, -5, 12), (11, 2, 10)):
        d.ellipse([x + dx - r, y + dy - r, x + dx + r, y + dy + r], fill=color)


def im23():
    """Weather from Monday to Friday: sunny, rainy, cloudy, snowy, windy."""
    img, d = lienzo(300, 120)
    dias = ["Monday", "Tuesday", "Wednesday", "Thursday", "Friday"]
    for i, dia in enumerate(dias):
        x = 30 + i * 60
        d.rectangle([x - 29, 5, x + 29, 114], outline=GRIS_CLARO)
        texto_centrado(d, x, 18, dia, 10, NEGRO, True)
        y = 65
        if i == 0:
            sol(d, x, y)
        elif i == 1:
            nube(d, x, y - 8, GRIS)
            for k in (-10, 0, 10):
                d.line([(x + k, y + 8), (x + k - 4, y + 20)], fill=AZUL, width=2)
        elif i == 2:
            nube(d, x, y)
        elif i == 3:
            nube(d, x, y - 8)
            for k in (-10, 0, 10):
                texto_centrado(d, x + k, y + 16, "*", 16, AZUL, True)
        else:
            for k in (-8, 0, 8):
                d.arc([x - 22, y + k - 6, x + 18, y + k + 6], 180, 360, fill=GRIS, width=2)
    return img


def persona(d, x, y, nombre, color):
    d.rounded_rectangle([x - 32, y - 13, x + 32, y + 13], 6, fill=color, outline=NEGRO)
    texto_centrado(d, x, y, nombre, 11, BLANCO, True)


def im24():
    """Family tree: George and Mary; their children Tom and Lucy; Lucy and Peter's daughter Emma."""
    img, d = lienzo(280, 200)
    persona(d, 80, 30, "George", AZUL)
    persona(d, 190, 30, "Mary", ROJO)
    d.line([(112, 30), (158, 30)], fill=NEGRO, width=2)
    d.line([(135, 30), (135, 70), (70, 70), (70, 87)], fill=NEGRO, width=2)
    d.line([(135, 70), (170, 70), (170, 87)], fill=NEGRO, width=2)
    persona(d, 70, 100, "Tom", AZUL)
    persona(d, 170, 100, "Lucy", ROJO)
    persona(d, 245, 100, "Peter", AZUL)
    d.line([(202, 100), (213, 100)], fill=NEGRO, width=2)
    d.line([(207, 100), (207, 157)], fill=NEGRO, width=2)
    persona(d, 207, 170, "Emma", ROJO)
    texto(d, 8, 185, "— married", 10, GRIS)
    marco(d, 280, 200)
    return img


def im25():
    """EXIT sign (62 x 51)."""
    img, d = lienzo(62, 51, VERDE)
    d.rectangle([2, 2, 59, 48], outline=BLANCO, width=2)
    texto_centrado(d, 31, 18, "EXIT", 16, BLANCO, True)
    flecha(d, (16, 38), (46, 38), BLANCO, 3, 7)
    return img


def im26():
    """Shop receipt with four items and the total."""
    img, d = lienzo(200, 260, (250, 250, 240))
    texto_centrado(d, 100, 20, "GREEN MARKET", 15, NEGRO, True)
    texto_centrado(d, 100, 40, "Receipt", 11, GRIS)
    d.line([(15, 55), (185, 55)], fill=GRIS, width=1)
    filas = [("Apples", "$3.50"), ("Bread", "$2.00"), ("Milk", "$1.25"), ("Eggs", "$4.00")]
    for i, (cosa, precio) in enumerate(filas):
        y = 70 + i * 28
        texto(d, 20, y, cosa, 14)
        texto(d, 130, y, precio, 14)
    d.line([(15, 188), (185, 188)], fill=NEGRO, width=2)
    texto(d, 20, 198, "TOTAL", 14, NEGRO, True)
    texto(d, 122, 198, "$10.75", 14, NEGRO, True)
    texto_centrado(d, 100, 242, "Thank you!", 11, GRIS)
    return img


def im27():
    """Calendar of May; the 14th (a Wednesday) is circled as Ana's birthday."""
    img, d = lienzo(220, 200)
    texto_centrado(d, 110, 14, "MAY", 15, ROJO, True)
    dias = ["Mo", "Tu", "We", "Th", "Fr", "Sa", "Su"]
    for i, dia in enumerate(dias):
        texto_centrado(d, 20 + i * 30, 38, dia, 11, NEGRO, True)
    col = 3  # May 1st is a Thursday
    fila = 0
    for n in range(1, 32):
        x, y = 20 + col * 30, 60 + fila * 22
        if n == 14:
            d.ellipse([x - 12, y - 10, x + 12, y + 10], outline=ROJO, width=2)
        texto_centrado(d, x, y, str(n), 11)
        col += 1
        if col == 7:
            col, fila = 0, fila + 1
    texto_centrado(d, 110, 190, "(O) Ana's birthday", 11, ROJO, True)
    marco(d, 220, 200)
    return img


def im28():
    """Sam's Saturday timetable."""
    img, d = lienzo(260, 200)
    texto_centrado(d, 130, 16, "Sam's Saturday", 15, AZUL, True)
    filas = [("9:00", "swimming"), ("11:30", "piano lesson"), ("2:00", "lunch with Grandma"), ("5:00", "football")]
    for i, (hora, cosa) in enumerate(filas):
        y = 40 + i * 38
        d.rectangle([10, y, 250, y + 32], fill=GRIS_CLARO if i % 2 == 0 else BLANCO, outline=GRIS)
        texto(d, 20, y + 8, hora, 14, NEGRO, True)
        texto(d, 85, y + 8, cosa, 14)
    return img


def im29():
    """A cat on the table and a dog under the chair."""
    img, d = lienzo(240, 180)
    d.line([(0, 160), (239, 160)], fill=GRIS, width=2)
    # Table with a cat on it.
    d.rectangle([20, 90, 110, 98], fill=CAFE)
    d.line([(28, 98), (28, 160)], fill=CAFE, width=5)
    d.line([(102, 98), (102, 160)], fill=CAFE, width=5)
    d.ellipse([45, 62, 85, 90], fill=NARANJA)
    d.ellipse([72, 48, 96, 72], fill=NARANJA)
    d.polygon([(75, 52), (78, 40), (83, 50)], fill=NARANJA)
    d.polygon([(86, 50), (92, 40), (94, 53)], fill=NARANJA)
    texto_centrado(d, 65, 25, "cat", 12, NEGRO, True)
    # Chair with a dog under it.
    d.rectangle([140, 100, 200, 106], fill=CAFE)
    d.line([(196, 106), (196, 40)], fill=CAFE, width=5)
    d.line([(144, 106), (144, 160)], fill=CAFE, width=5)
    d.line([(196, 106), (196, 160)], fill=CAFE, width=5)
    d.ellipse([152, 128, 188, 156], fill=(110, 80, 60))
    d.ellipse([176, 118, 196, 138], fill=(110, 80, 60))
    texto_centrado(d, 170, 172, "dog", 12, NEGRO, True)
    marco(d, 240, 180)
    return img


# --- Picture files of Datos/ ------------------------------------------------------------------

def plano():
    """Route map: home to park through the school (1.2 + 0.8 km) or the market (0.9 + 1.5 km)."""
    img, d = lienzo(280, 220, (245, 245, 235))
    lugares = {"Casa": (45, 110), "Escuela": (150, 35), "Mercado": (150, 185), "Parque": (240, 110)}
    caminos = [("Casa", "Escuela", "1.2 km"), ("Escuela", "Parque", "0.8 km"),
               ("Casa", "Mercado", "0.9 km"), ("Mercado", "Parque", "1.5 km")]
    for a, b, dist in caminos:
        pa, pb = lugares[a], lugares[b]
        d.line([pa, pb], fill=GRIS, width=4)
        mx, my = (pa[0] + pb[0]) / 2, (pa[1] + pb[1]) / 2
        d.rectangle([mx - 22, my - 9, mx + 22, my + 9], fill=BLANCO, outline=GRIS)
        texto_centrado(d, mx, my, dist, 11, AZUL, True)
    colores = {"Casa": ROJO, "Escuela": NARANJA, "Mercado": CAFE, "Parque": VERDE}
    for nombre, (x, y) in lugares.items():
        d.ellipse([x - 8, y - 8, x + 8, y + 8], fill=colores[nombre], outline=NEGRO)
        texto_centrado(d, x, y + (18 if nombre != "Escuela" else -18), nombre, 12, NEGRO, True)
    marco(d, 280, 220)
    return img


def tabla():
    """Fragment of the periodic table with atomic numbers."""
    img, d = lienzo(260, 150)
    elementos = [("H", 1, 0, 0), ("He", 2, 7, 0), ("Li", 3, 0, 1), ("Be", 4, 1, 1), ("C", 6, 3, 1),
                 ("N", 7, 4, 1), ("O", 8, 5, 1), ("Ne", 10, 7, 1), ("Na", 11, 0, 2), ("Mg", 12, 1, 2),
                 ("Al", 13, 2, 2), ("Cl", 17, 6, 2)]
    for simbolo, z, col, fila in elementos:
        x, y = 6 + col * 31, 8 + fila * 45
        d.rectangle([x, y, x + 29, y + 40], fill=(230, 240, 255), outline=AZUL)
        texto(d, x + 3, y + 2, str(z), 9, NEGRO)
        texto_centrado(d, x + 15, y + 25, simbolo, 14, NEGRO, True)
    texto(d, 75, 12, "número atómico", 10, GRIS)
    texto(d, 75, 24, "arriba a la izquierda", 10, GRIS)
    return img


RECURSOS = {1: im1, 2: im2, 3: im3, 4: im4, 5: im5, 6: im6, 7: im7, 8: im8, 9: im9, 10: im10,
            11: im11, 12: im12, 13: im13, 14: im14, 15: im15, 16: im16, 17: im17, 18: im18, 19: im19,
            20: im20, 21: im21, 22: im22, 23: im23, 24: im24, 25: im25, 26: im26, 27: im27, 28: im28,
            29: im29}


def main():
    os.makedirs(SALIDA_RECURSOS, exist_ok=True)
    os.makedirs(SALIDA_DATOS, exist_ok=True)
    lineas = ["<RCC>", '    <qresource prefix="/recursos">']
    for n, dibuja in sorted(RECURSOS.items()):
        imagen = dibuja()
        ancho, alto = imagen.size
        if not (62 <= ancho <= 300 and 51 <= alto <= 395):
            sys.exit(f"im{n}: {ancho}x{alto} fuera de 62-300 x 51-395")
        imagen.save(os.path.join(SALIDA_RECURSOS, f"im{n}.jpg"), "JPEG", quality=90, progressive=False,
                    optimize=False)
        lineas.append(f'        <file alias="IM{n}_JPG">reactivos/im{n}.jpg</file>')
    lineas += ["    </qresource>", "</RCC>", ""]
    if RECURSOS[19]().size != (286, 251):
        sys.exit("im19 debe medir 286x251")
    with open(QRC, "w", encoding="utf-8") as qrc:
        qrc.write("\n".join(lineas))
    plano().save(os.path.join(SALIDA_DATOS, "plano.jpg"), "JPEG", quality=90, progressive=False)
    tabla().save(os.path.join(SALIDA_DATOS, "tabla.bmp"), "BMP")


if __name__ == "__main__":
    main()
