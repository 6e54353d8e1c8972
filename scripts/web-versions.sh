# Debian source packages the web build's libraries come from; the library cache is keyed by them.
WEB_SOURCES=(
    zlib=1:1.2.13.dfsg-1
    libpng1.6=1.6.39-2+deb12u5
    freetype=2.12.1+dfsg-5+deb12u4
    libsdl2=2.26.5+dfsg-1
    libsdl2-image=2.6.3+dfsg-1
    libsdl2-ttf=2.20.1+dfsg-2
    libsdl2-mixer=2.6.2+dfsg-2
)
