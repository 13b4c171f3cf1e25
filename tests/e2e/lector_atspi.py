#!/usr/bin/python3
"""Reads the program's accessible tree through AT-SPI, as a screen reader such as Orca does.

    lector_atspi.py espera ROL NOMBRE [ESTADO]   # waits for a showing object (in that state); prints it
    lector_atspi.py pulsa ROL NOMBRE             # waits for it, then does its press action
    lector_atspi.py escribe ROL NOMBRE TEXTO     # replaces the text of an editable box
    lector_atspi.py todos ROL NOMBRE             # prints every showing match, one a line
    lector_atspi.py tabla ROL NOMBRE             # prints the tables of that object, cells by tabs
    lector_atspi.py oye EVENTO ROL NOMBRE ORDEN...  # runs ORDEN; the event must come from that object
    lector_atspi.py calla EVENTO NOMBRE SEGUNDOS    # no such event from an object so named meanwhile

ROL is an AT-SPI role name ("push button", "radio button", "table cell"...) and NOMBRE a Python
regular expression that must match the whole accessible name. An object is printed as
"rol|nombre|estados|descripcion|texto", estados being the sorted AT-SPI states of interest. Tables
are read even while hidden (the exam's grid hides under a picture): what a reader finds when the
candidate brings them back. Every wait is bounded (20 s): a match that does not come fails with
status 1 and a dump of what there is.
"""
import re
import subprocess
import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

# Debian 12's binding still spells the interfaces the old way, and says so on every call.
warnings.filterwarnings("ignore", category=DeprecationWarning)

APLICACION = "Demo Oficial del TALVORI"
ESTADOS = {
    Atspi.StateType.CHECKED: "checked",
    Atspi.StateType.CHECKABLE: "checkable",
    Atspi.StateType.ENABLED: "enabled",
    Atspi.StateType.FOCUSED: "focused",
    Atspi.StateType.SELECTED: "selected",
    Atspi.StateType.EDITABLE: "editable",
    Atspi.StateType.READ_ONLY: "read-only",
}


def aplicacion():
    escritorio = Atspi.get_desktop(0)
    for i in range(escritorio.get_child_count()):
        app = escritorio.get_child_at_index(i)
        if app is not None and app.get_name() == APLICACION:
            # Names and states change under us: read them fresh every time.
            app.clear_cache()
            return app
    return None


def mostrado(objeto):
    return objeto.get_state_set().contains(Atspi.StateType.SHOWING)


def recorre(objeto, solo_mostrados=True, profundidad=0):
    """Every showing object under objeto, depth first; every object with solo_mostrados false."""
    if profundidad > 20:
        return
    for i in range(objeto.get_child_count()):
        hijo = objeto.get_child_at_index(i)
        if hijo is None or (solo_mostrados and not mostrado(hijo)):
            continue
        yield hijo
        yield from recorre(hijo, solo_mostrados, profundidad + 1)


def texto_de(objeto):
    try:
        texto = objeto.get_text_iface()
        if texto is None:
            return ""
        return texto.get_text(0, texto.get_character_count())
    except Exception:  # an object without text
        return ""


def describe(objeto):
    estados = objeto.get_state_set()
    nombres = sorted(n for e, n in ESTADOS.items() if estados.contains(e))
    partes = [objeto.get_role_name(), objeto.get_name(), ",".join(nombres),
              objeto.get_description() or "", texto_de(objeto)]
    return "|".join(p.replace("\n", "\\n").replace("|", "/") for p in partes)


def busca(rol, nombre, estado="", solo_mostrados=True):
    app = aplicacion()
    if app is None:
        return []
    patron = re.compile(nombre)
    return [o for o in recorre(app, solo_mostrados)
            if o.get_role_name() == rol and patron.fullmatch(o.get_name() or "")
            and (not estado or estado in describe(o).split("|")[2].split(","))]


def volcado():
    app = aplicacion()
    if app is None:
        return "(la aplicación no está en el bus de accesibilidad)"
    return "\n".join(describe(o) for o in recorre(app))


def espera(rol, nombre, estado="", solo_mostrados=True, segundos=20):
    limite = time.monotonic() + segundos
    while True:
        halladas = busca(rol, nombre, estado, solo_mostrados)
        if halladas:
            return halladas[0]
        if time.monotonic() > limite:
            sys.exit("FALLA: no apareció %s '%s' %s en %s s; lo que hay:\n%s"
                     % (rol, nombre, estado, segundos, volcado()))
        time.sleep(0.2)


def pulsa(objeto):
    acciones = objeto.get_action_iface()
    if acciones is None:
        sys.exit("FALLA: %s no tiene acciones" % describe(objeto))
    for i in range(acciones.get_n_actions()):
        if acciones.get_action_name(i).lower() == "press":
            acciones.do_action(i)
            return
    nombres = [acciones.get_action_name(i) for i in range(acciones.get_n_actions())]
    sys.exit("FALLA: %s no tiene la acción press, sí %s" % (describe(objeto), nombres))


def tabla(objeto):
    """The rows of every table under objeto, cells separated by tabs."""
    for o in [objeto] + list(recorre(objeto, False)):
        if o.get_role_name() != "table":
            continue
        t = o.get_table_iface()
        for fila in range(t.get_n_rows()):
            celdas = []
            for columna in range(t.get_n_columns()):
                celda = t.get_accessible_at(fila, columna)
                celdas.append(celda.get_name() if celda is not None else "")
            print("\t".join(celdas))
        print()


def bombea(segundos):
    """Lets the events that arrive meanwhile reach their listeners."""
    limite = time.monotonic() + segundos
    contexto = GLib.MainContext.default()
    while time.monotonic() < limite:
        while contexto.iteration(False):
            pass
        time.sleep(0.02)


def oyente(evento):
    """Listens for evento as a screen reader does; returns the list it fills with (rol, nombre)."""
    recibidos = []

    def al_recibir(e):
        # A state change is heard when the state is set (detail1 1), not when it is cleared.
        if evento.startswith("object:state-changed:") and e.detail1 != 1:
            return
        try:
            recibidos.append((e.source.get_role_name(), e.source.get_name() or ""))
        except GLib.Error:  # the object went away meanwhile
            pass

    escucha = Atspi.EventListener.new(al_recibir)
    escucha.register(evento)
    recibidos.append(escucha)  # kept alive while the list is
    # The program learns through the registry that someone listens, and only then sends.
    bombea(1.0)
    return recibidos


def oye(evento, rol, nombre, orden):
    recibidos = oyente(evento)
    subprocess.run(orden, check=True, timeout=20)
    patron = re.compile(nombre)
    limite = time.monotonic() + 10
    while time.monotonic() < limite:
        bombea(0.1)
        for r in recibidos[1:]:
            if r[0] == rol and patron.fullmatch(r[1]):
                print("%s|%s" % r)
                return
    sys.exit("FALLA: no llegó %s de %s '%s' en 10 s; llegaron: %s" % (evento, rol, nombre, recibidos[1:]))


def calla(evento, nombre, segundos):
    recibidos = oyente(evento)
    bombea(segundos)
    patron = re.compile(nombre)
    oidos = [r for r in recibidos[1:] if patron.fullmatch(r[1])]
    if oidos:
        sys.exit("FALLA: %s llegó %d veces de '%s' en %s s" % (evento, len(oidos), nombre, segundos))


def main(args):
    if len(args) < 3:
        sys.exit(__doc__)
    orden, rol, nombre = args[:3]
    if orden == "espera":
        print(describe(espera(rol, nombre, args[3] if len(args) > 3 else "")))
    elif orden == "pulsa":
        pulsa(espera(rol, nombre, "enabled"))
    elif orden == "escribe" and len(args) > 3:
        caja = espera(rol, nombre, "enabled")
        editable = caja.get_editable_text_iface()
        if editable is None or not editable.set_text_contents(args[3]):
            sys.exit("FALLA: no se puede escribir en %s" % describe(caja))
    elif orden == "todos":
        for objeto in busca(rol, nombre):
            print(describe(objeto))
    elif orden == "tabla":
        tabla(espera(rol, nombre, solo_mostrados=False))
    elif orden == "oye" and len(args) > 4:
        oye(rol, nombre, args[3], args[4:])
    elif orden == "calla" and len(args) > 3:
        calla(rol, nombre, float(args[3]))
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv[1:])
