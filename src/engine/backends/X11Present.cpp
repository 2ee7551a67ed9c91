/*
 * Compares a freshly drawn frame with a shared-memory copy of what the window shows, then asks the
 * X server to draw the boxes that differ. For checks the window and server and builds the picture
 * through Fit; Show refits it to the frame, waits if an earlier request may still be reading it,
 * updates it and sends. The serial of the last request ties these together: zero means nothing
 * from this picture has been sent, so Show copies its boxes without comparing. Without SDL's X11
 * driver the class is a stub whose For returns null.
 */
#include "engine/backends/X11Present.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstring>
#include <type_traits>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#endif

#include "platform/Log.h"

namespace engine::backends {

namespace {
// The box of pixels in b where now differs from was; with a mirror to bring up to date, each
// differing row is copied into it as it is found, while it is still in the cache (the rows
// that do not differ are already the same), so the rows are read once.
X11Present::Box Differing(const uint32_t* now, size_t nowPitch, const uint32_t* was, size_t wasPitch, const X11Present::Box& b,
                          uint32_t* mirror) {
    // Starts inside out, so the first differing row sets both edges. With x 0 and w 20, a row
    // differing at columns 5 and 12 gives x0 5 and x1 13; a later row differing only at 7 moves
    // neither, and the result is 8 wide.
    int x0 = b.x + b.w, x1 = b.x, y0 = -1, y1 = -1;
    // A width of zero or less compares no bytes, so every row counts as equal and the box comes
    // back empty.
    const size_t bytes = static_cast<size_t>(std::max(0, b.w)) * 4;
    for (int y = b.y; y < b.y + b.h; ++y) {
        const uint32_t* p = reinterpret_cast<const uint32_t*>(reinterpret_cast<const uint8_t*>(now) + static_cast<size_t>(y) * nowPitch);
        const uint32_t* q = reinterpret_cast<const uint32_t*>(reinterpret_cast<const uint8_t*>(was) + static_cast<size_t>(y) * wasPitch);
        if (std::memcmp(p + b.x, q + b.x, bytes) == 0) continue;
        if (y0 < 0) y0 = y;
        y1 = y + 1;
        // Only the columns not yet inside the box need looking at, eight pixels at a time first.
        int a = b.x;
        while (a + 8 <= x0 && std::memcmp(p + a, q + a, 32) == 0) a += 8;
        while (a < x0 && p[a] == q[a]) ++a;
        x0 = std::min(x0, a);
        int e = b.x + b.w;
        while (e - 8 >= x1 && std::memcmp(p + e - 8, q + e - 8, 32) == 0) e -= 8;
        while (e > x1 && p[e - 1] == q[e - 1]) --e;
        x1 = std::max(x1, e);
        // Copied only after both edge scans: CopyChanged passes the mirror as q too, so an earlier
        // copy would make the row equal and lose its edges.
        if (mirror) {
            uint32_t* m = reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(mirror) + static_cast<size_t>(y) * wasPitch);
            std::memcpy(m + b.x, p + b.x, bytes);
        }
    }
    if (y0 < 0 || x1 <= x0) return {b.x, b.y, 0, 0};
    return {x0, y0, x1 - x0, y1 - y0};
}
}  // namespace

X11Present::Box ChangedBox(const uint32_t* now, size_t nowPitch, const uint32_t* was, size_t wasPitch,
                           const X11Present::Box& b) {
    return Differing(now, nowPitch, was, wasPitch, b, nullptr);
}

X11Present::Box CopyChanged(const uint32_t* now, size_t nowPitch, uint32_t* mirror, size_t mirrorPitch, const X11Present::Box& b) {
    return Differing(now, nowPitch, mirror, mirrorPitch, b, mirror);
}

#if defined(SDL_VIDEO_DRIVER_X11)

namespace {

// SDL has libX11 and libXext loaded already (it opens them itself): borrow their functions
// rather than link them, as the renderer's display check does.
struct XFns {
    Bool (*shmQuery)(Display*) = nullptr;
    XImage* (*shmCreateImage)(Display*, Visual*, unsigned, int, char*, XShmSegmentInfo*, unsigned, unsigned) = nullptr;
    Bool (*shmAttach)(Display*, XShmSegmentInfo*) = nullptr;
    Bool (*shmDetach)(Display*, XShmSegmentInfo*) = nullptr;
    Bool (*shmPutImage)(Display*, Drawable, GC, XImage*, int, int, int, int, unsigned, unsigned, Bool) = nullptr;
    GC (*createGC)(Display*, Drawable, unsigned long, XGCValues*) = nullptr;
    int (*freeGC)(Display*, GC) = nullptr;
    int (*flush)(Display*) = nullptr;
    int (*sync)(Display*, Bool) = nullptr;
    Status (*getAttributes)(Display*, Window, XWindowAttributes*) = nullptr;
    XErrorHandler (*setErrorHandler)(XErrorHandler) = nullptr;
    bool ok = false;

    // The lookup runs once, on the first call, and its result is kept even when it failed.
    static const XFns& Get() {
        static const XFns f = [] {
            XFns r;
            // RTLD_NOLOAD gives a handle only if the library is already in the process. The
            // handles are not closed, so the pointers taken from them stay valid.
            void* x11 = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
            void* ext = dlopen("libXext.so.6", RTLD_LAZY | RTLD_NOLOAD);
            if (!x11 || !ext) return r;
            auto get = [](void* lib, const char* name, auto& fn) { fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(dlsym(lib, name)); };
            get(ext, "XShmQueryExtension", r.shmQuery);
            get(ext, "XShmCreateImage", r.shmCreateImage);
            get(ext, "XShmAttach", r.shmAttach);
            get(ext, "XShmDetach", r.shmDetach);
            get(ext, "XShmPutImage", r.shmPutImage);
            get(x11, "XCreateGC", r.createGC);
            get(x11, "XFreeGC", r.freeGC);
            get(x11, "XFlush", r.flush);
            get(x11, "XSync", r.sync);
            get(x11, "XGetWindowAttributes", r.getAttributes);
            get(x11, "XSetErrorHandler", r.setErrorHandler);
            r.ok = r.shmQuery && r.shmCreateImage && r.shmAttach && r.shmDetach && r.shmPutImage && r.createGC && r.freeGC &&
                   r.flush && r.sync && r.getAttributes && r.setErrorHandler;
            return r;
        }();
        return f;
    }
};

// An Xlib error handler gets no user data, so the outcome passes through this global, which Fit
// clears before each attempt.
bool g_attachFailed = false;
int OnAttachError(Display*, XErrorEvent*) {
    g_attachFailed = true;
    return 0;
}

}  // namespace

struct X11Present::Impl {
    Display* display = nullptr;
    Window window = 0;
    Visual* visual = nullptr;
    int depth = 0;
    GC gc = nullptr;
    XShmSegmentInfo shm{};
    XImage* image = nullptr;
    int w = 0, h = 0;
    unsigned long lastSerial = 0;  // of the last picture sent; 0 when none is out
};

std::unique_ptr<X11Present> X11Present::For(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL checks this version to learn which layout of the struct the caller was built with, so it
    // is filled in before the query.
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
    const XFns& f = XFns::Get();
    Display* d = info.info.x11.display;
    // Shared memory only with a server on this machine, as SDL itself decides.
    const char* name = DisplayString(d);
    // ":0" passes by its first character and "unix:0" by its prefix; "localhost:10.0" passes
    // neither test and is turned down.
    if (!f.ok || !name || !(name[0] == ':' || std::strncmp(name, "unix:", 5) == 0) || !f.shmQuery(d)) return nullptr;
    XWindowAttributes at;
    if (!f.getAttributes(d, info.info.x11.window, &at)) return nullptr;
    std::unique_ptr<X11Present> p(new X11Present());
    p->x_ = std::make_unique<Impl>();
    p->x_->display = d;
    p->x_->window = info.info.x11.window;
    p->x_->visual = at.visual;
    p->x_->depth = at.depth;
    XGCValues gcv{};
    gcv.graphics_exposures = False;
    p->x_->gc = f.createGC(d, p->x_->window, GCGraphicsExposures, &gcv);
    // On failure p's destructor frees whatever was made so far, the GC included.
    if (!p->x_->gc || !p->Fit(at.width, at.height)) return nullptr;
    return p;
}

// Both Release and freeGC talk to the display, so this object has to go before the display is
// closed.
X11Present::~X11Present() {
    if (!x_) return;
    Release();
    if (x_->gc) XFns::Get().freeGC(x_->display, x_->gc);
}

void X11Present::Release() {
    if (!x_->image) return;
    const XFns& f = XFns::Get();
    f.shmDetach(x_->display, &x_->shm);
    f.sync(x_->display, False);  // the server lets go of the memory before it goes
    x_->image->data = nullptr;   // the shared memory is not the image's to free
    XDestroyImage(x_->image);
    shmdt(x_->shm.shmaddr);
    x_->image = nullptr;
    x_->w = x_->h = 0;
    x_->lastSerial = 0;
}

// Any failure leaves no image and a size of zero, so the next call starts afresh.
bool X11Present::Fit(int w, int h) {
    if (x_->image && x_->w == w && x_->h == h) return true;
    Release();
    if (w <= 0 || h <= 0) return false;
    const XFns& f = XFns::Get();
    // No pixel memory yet: the header comes first because its bytes_per_line, which may include
    // padding, sizes the segment. With 7680 bytes a line and 1080 rows that is 8294400 bytes.
    XImage* img = f.shmCreateImage(x_->display, x_->visual, static_cast<unsigned>(x_->depth), ZPixmap, nullptr, &x_->shm,
                                   static_cast<unsigned>(w), static_cast<unsigned>(h));
    if (!img) return false;
    if (img->bits_per_pixel != 32) {
        XDestroyImage(img);
        return false;
    }
    x_->shm.shmid = shmget(IPC_PRIVATE, static_cast<size_t>(img->bytes_per_line) * static_cast<size_t>(h), IPC_CREAT | 0600);
    // shmat reports failure as -1, not null; a failed shmget is given the same value so that one
    // test catches both.
    x_->shm.shmaddr = x_->shm.shmid >= 0 ? static_cast<char*>(shmat(x_->shm.shmid, nullptr, 0)) : reinterpret_cast<char*>(-1);
    if (x_->shm.shmaddr == reinterpret_cast<char*>(-1)) {
        if (x_->shm.shmid >= 0) shmctl(x_->shm.shmid, IPC_RMID, nullptr);
        XDestroyImage(img);
        return false;
    }
    x_->shm.readOnly = True;
    img->data = x_->shm.shmaddr;
    // A refused attach is an X error, which would end the program through the default handler.
    g_attachFailed = false;
    XErrorHandler old = f.setErrorHandler(OnAttachError);
    f.shmAttach(x_->display, &x_->shm);
    // The attach is only queued until this round trip; a refusal reaches OnAttachError here,
    // before the old handler is put back.
    f.sync(x_->display, False);
    f.setErrorHandler(old);
    // Marked for removal this early, the segment cannot outlive a crash. After a refused attach,
    // the shmdt below is what frees it.
    shmctl(x_->shm.shmid, IPC_RMID, nullptr);  // goes once both sides let go
    if (g_attachFailed) {
        img->data = nullptr;
        XDestroyImage(img);
        shmdt(x_->shm.shmaddr);
        return false;
    }
    x_->image = img;
    x_->w = w;
    x_->h = h;
    return true;
}

bool X11Present::Show(SDL_Surface* frame, const Box* boxes, size_t n, bool whole) {
    if (!frame || !frame->pixels || frame->format->BytesPerPixel != 4) return false;
    if (!Fit(frame->w, frame->h)) return false;
    whole = whole || x_->lastSerial == 0;
    const XFns& f = XFns::Get();
    // The server reads the shared picture when it handles the request; an event it sent
    // after that carries a serial at least as late. Without one yet, wait for it.
    if (x_->lastSerial && LastKnownRequestProcessed(x_->display) < x_->lastSerial) {
        f.sync(x_->display, False);
        ++waits_;
    }
    auto* mirror = reinterpret_cast<uint8_t*>(x_->image->data);
    const size_t mirrorPitch = static_cast<size_t>(x_->image->bytes_per_line);
    const auto* pixels = static_cast<const uint8_t*>(frame->pixels);
    const size_t pitch = static_cast<size_t>(frame->pitch);
    bool sent = false;
    for (size_t k = 0; k < n; ++k) {
        Box b = boxes[k];
        const int x0 = std::max(b.x, 0), y0 = std::max(b.y, 0);
        // Clipped to the frame, since the copies below do no bounds checks: x -10 with w 50
        // becomes x 0 with w 40.
        const int x1 = std::min(b.x + b.w, frame->w), y1 = std::min(b.y + b.h, frame->h);
        if (x1 <= x0 || y1 <= y0) continue;
        b = {x0, y0, x1 - x0, y1 - y0};
        if (!whole) {
            // Where boxes overlap, the earlier one has already made the mirror equal, so the
            // shared pixels do not count as changed again.
            b = CopyChanged(reinterpret_cast<const uint32_t*>(pixels), pitch, reinterpret_cast<uint32_t*>(mirror), mirrorPitch, b);
            if (b.w <= 0 || b.h <= 0) continue;
        } else {
            for (int y = b.y; y < b.y + b.h; ++y)
                std::memcpy(mirror + static_cast<size_t>(y) * mirrorPitch + static_cast<size_t>(b.x) * 4,
                            pixels + static_cast<size_t>(y) * pitch + static_cast<size_t>(b.x) * 4, static_cast<size_t>(b.w) * 4);
        }
        // Source and target positions are the same because picture and window share one layout.
        // The final False asks for no completion event; the serial below does that work.
        f.shmPutImage(x_->display, x_->window, x_->gc, x_->image, b.x, b.y, b.x, b.y, static_cast<unsigned>(b.w),
                      static_cast<unsigned>(b.h), False);
        pixelsSent_ += static_cast<uint64_t>(b.w) * static_cast<uint64_t>(b.h);
        sent = true;
    }
    if (sent) {
        // Requests are handled in order, so the last serial covers them all: after puts numbered
        // 41 to 43, NextRequest is 44 and 43 is kept.
        x_->lastSerial = NextRequest(x_->display) - 1;
        f.flush(x_->display);
    }
    // Also true when no pixel differed, as the window then needs nothing.
    return true;
}

#else

// Defined though empty, because the unique_ptr's destructor needs a complete type.
struct X11Present::Impl {};
std::unique_ptr<X11Present> X11Present::For(SDL_Window*) { return nullptr; }
X11Present::~X11Present() = default;
void X11Present::Release() {}
bool X11Present::Fit(int, int) { return false; }
bool X11Present::Show(SDL_Surface*, const Box*, size_t, bool) { return false; }

#endif

}  // namespace engine::backends
