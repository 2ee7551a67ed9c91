/* What a program sends to its window, seen from the X server's side, for bench/peers.sh.
 *
 *   xwatch damage WINDOW       counts the window's damage (every rectangle drawn into it or
 *                              its children) until SIGTERM or SIGINT, then prints
 *                              "frames F rects R pixels P": rectangles drawn less than 3 ms
 *                              after the one before belong to the same frame
 *   xwatch shot WINDOW FILE    writes the window's pixels as a PNG and prints a checksum of
 *                              them, so two shots tell whether anything moved
 *
 * WINDOW is an X window id (decimal or 0x hex). Built by peers.sh with cc; needs libX11,
 * libXdamage and zlib. */
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <signal.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <zlib.h>

static volatile sig_atomic_t stop_asked = 0;
static void on_signal(int sig) { (void)sig; stop_asked = 1; }

static int damage(Display* d, Window w) {
    int ev_base = 0, err_base = 0;
    if (!XDamageQueryExtension(d, &ev_base, &err_base)) {
        fprintf(stderr, "xwatch: the X server has no DAMAGE extension\n");
        return 1;
    }
    signal(SIGTERM, on_signal);
    signal(SIGINT, on_signal);
    Damage dmg = XDamageCreate(d, w, XDamageReportRawRectangles);
    XSync(d, False);
    unsigned long long frames = 0, rects = 0, pixels = 0;
    Time last = 0;
    int have_last = 0;
    struct pollfd pfd = {ConnectionNumber(d), POLLIN, 0};
    /* Ready: the caller starts what it measures once this line is out. */
    printf("ready\n");
    fflush(stdout);
    while (!stop_asked) {
        while (XPending(d)) {
            XEvent e;
            XNextEvent(d, &e);
            if (e.type != ev_base + XDamageNotify) continue;
            const XDamageNotifyEvent* n = (const XDamageNotifyEvent*)&e;
            rects++;
            pixels += (unsigned long long)n->area.width * n->area.height;
            if (!have_last || n->timestamp - last >= 3) frames++;
            last = n->timestamp;
            have_last = 1;
        }
        poll(&pfd, 1, 20);
    }
    printf("frames %llu rects %llu pixels %llu\n", frames, rects, pixels);
    XDamageDestroy(d, dmg);
    return 0;
}

static void put32(unsigned char* p, uint32_t v) {
    p[0] = (unsigned char)(v >> 24), p[1] = (unsigned char)(v >> 16), p[2] = (unsigned char)(v >> 8), p[3] = (unsigned char)v;
}

static void chunk(FILE* f, const char* type, const unsigned char* data, uint32_t len) {
    unsigned char head[8];
    put32(head, len);
    memcpy(head + 4, type, 4);
    fwrite(head, 1, 8, f);
    if (len) fwrite(data, 1, len, f);
    uLong crc = crc32(0, head + 4, 4);
    crc = crc32(crc, data, len);
    unsigned char tail[4];
    put32(tail, (uint32_t)crc);
    fwrite(tail, 1, 4, f);
}

static int shot(Display* d, Window w, const char* file) {
    XWindowAttributes at;
    if (!XGetWindowAttributes(d, w, &at)) return 1;
    XImage* img = XGetImage(d, w, 0, 0, (unsigned)at.width, (unsigned)at.height, AllPlanes, ZPixmap);
    if (!img) {
        fprintf(stderr, "xwatch: cannot read the window\n");
        return 1;
    }
    const size_t stride = (size_t)at.width * 3 + 1;
    unsigned char* raw = malloc(stride * (size_t)at.height);
    uint64_t sum = 1469598103934665603ull; /* FNV-1a over the RGB bytes */
    for (int y = 0; y < at.height; ++y) {
        unsigned char* row = raw + stride * (size_t)y;
        row[0] = 0; /* no filter */
        for (int x = 0; x < at.width; ++x) {
            unsigned long p = XGetPixel(img, x, y);
            unsigned char rgb[3] = {(unsigned char)((p & img->red_mask) >> 16), (unsigned char)((p & img->green_mask) >> 8),
                                    (unsigned char)(p & img->blue_mask)};
            memcpy(row + 1 + 3 * x, rgb, 3);
            for (int k = 0; k < 3; ++k) sum = (sum ^ rgb[k]) * 1099511628211ull;
        }
    }
    uLongf zlen = compressBound((uLong)(stride * (size_t)at.height));
    unsigned char* z = malloc(zlen);
    int ok = compress2(z, &zlen, raw, (uLong)(stride * (size_t)at.height), 6) == Z_OK;
    FILE* f = ok ? fopen(file, "wb") : NULL;
    if (f) {
        static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
        unsigned char ihdr[13];
        put32(ihdr, (uint32_t)at.width);
        put32(ihdr + 4, (uint32_t)at.height);
        ihdr[8] = 8, ihdr[9] = 2, ihdr[10] = ihdr[11] = ihdr[12] = 0; /* 8-bit RGB */
        fwrite(sig, 1, 8, f);
        chunk(f, "IHDR", ihdr, 13);
        chunk(f, "IDAT", z, (uint32_t)zlen);
        chunk(f, "IEND", NULL, 0);
        ok = fclose(f) == 0;
    } else {
        ok = 0;
    }
    free(z);
    free(raw);
    XDestroyImage(img);
    if (!ok) {
        fprintf(stderr, "xwatch: cannot write %s\n", file);
        return 1;
    }
    printf("%016llx\n", (unsigned long long)sum);
    return 0;
}

int main(int argc, char** argv) {
    if (argc < 3 || (strcmp(argv[1], "damage") != 0 && strcmp(argv[1], "shot") != 0) ||
        (strcmp(argv[1], "shot") == 0 && argc < 4)) {
        fprintf(stderr, "usage: xwatch damage WINDOW | xwatch shot WINDOW FILE.png\n");
        return 2;
    }
    Display* d = XOpenDisplay(NULL);
    if (!d) {
        fprintf(stderr, "xwatch: cannot open the display\n");
        return 1;
    }
    Window w = (Window)strtoul(argv[2], NULL, 0);
    int rc = strcmp(argv[1], "damage") == 0 ? damage(d, w) : shot(d, w, argv[3]);
    XCloseDisplay(d);
    return rc;
}
