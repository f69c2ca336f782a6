/* screen_hash: for every line on stdin, grabs the root window of $DISPLAY and prints a hash of
 * its pixels on a line of its own. A grab through shared memory takes a few milliseconds where
 * xwd takes a hundred, so that the start-up benchmark sees the picture when it changes. */
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>

#include <stdint.h>
#include <stdio.h>
#include <string.h>
#include <sys/ipc.h>
#include <sys/shm.h>

static uint64_t hash_pixels(const XImage* image)
{
    uint64_t h = 1469598103934665603ull;
    for (int y = 0; y < image->height; ++y) {
        const uint64_t* row = (const uint64_t*)(image->data + (size_t)y * image->bytes_per_line);
        const size_t words = (size_t)image->width * (size_t)(image->bits_per_pixel / 8) / 8;
        for (size_t i = 0; i < words; ++i)
            h = (h ^ row[i]) * 1099511628211ull;
    }
    return h;
}

int main(void)
{
    Display* display = XOpenDisplay(NULL);
    if (!display) {
        fprintf(stderr, "screen_hash: cannot open the display\n");
        return 1;
    }
    const int screen = DefaultScreen(display);
    const Window root = RootWindow(display, screen);
    const int width = DisplayWidth(display, screen), height = DisplayHeight(display, screen);
    // Xvfb always offers shared memory; without it the grabs would be too slow to count.
    if (!XShmQueryExtension(display)) {
        fprintf(stderr, "screen_hash: the display has no shared-memory extension\n");
        return 1;
    }
    XShmSegmentInfo segment;
    memset(&segment, 0, sizeof segment);
    XImage* image = XShmCreateImage(display, DefaultVisual(display, screen), DefaultDepth(display, screen),
        ZPixmap, NULL, &segment, width, height);
    if (image)
        segment.shmid = shmget(IPC_PRIVATE, (size_t)image->bytes_per_line * height, IPC_CREAT | 0600);
    if (!image || segment.shmid < 0) {
        fprintf(stderr, "screen_hash: cannot make the shared image\n");
        return 1;
    }
    segment.shmaddr = image->data = shmat(segment.shmid, NULL, 0);
    shmctl(segment.shmid, IPC_RMID, NULL);
    if (segment.shmaddr == (char*)-1 || !XShmAttach(display, &segment)) {
        fprintf(stderr, "screen_hash: cannot attach the shared image\n");
        return 1;
    }
    char line[64];
    while (fgets(line, sizeof line, stdin)) {
        XShmGetImage(display, root, image, 0, 0, AllPlanes);
        printf("%016llx\n", (unsigned long long)hash_pixels(image));
        fflush(stdout);
    }
    XShmDetach(display, &segment);
    shmdt(segment.shmaddr);
    XCloseDisplay(display);
    return 0;
}
