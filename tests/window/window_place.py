"""Prints where the X server shows a window's client area, as "x y" on the screen; the window's number is the
only argument. The server is asked itself, since what the window manager or the toolkit believes may lag."""
import ctypes
import sys

x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XTranslateCoordinates.argtypes = [
    ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
    ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_ulong),
]
x11.XCloseDisplay.argtypes = [ctypes.c_void_p]

display = x11.XOpenDisplay(None)
if not display:
    sys.exit("no display")
x, y, child = ctypes.c_int(), ctypes.c_int(), ctypes.c_ulong()
if not x11.XTranslateCoordinates(display, int(sys.argv[1], 0), x11.XDefaultRootWindow(display), 0, 0,
                                 ctypes.byref(x), ctypes.byref(y), ctypes.byref(child)):
    sys.exit("the window is on another screen")
print(x.value, y.value)
x11.XCloseDisplay(display)
