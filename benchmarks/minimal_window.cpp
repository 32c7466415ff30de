// The yardsticks for the game window's cost: the least a freeglut program can
// do to show a 640x480 texture 30 times a second, drawn the same way (one
// OpenGL 1.1 texture, one quad, double-buffered RGBA with depth), and, with
// the argument "idle", the same window drawn once and then left alone.
//   minimal_window [idle]
#include <GL/freeglut.h>

#include <chrono>
#include <cstdint>
#include <string_view>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kFrame = std::chrono::microseconds(1'000'000 / 30);
Clock::time_point next_frame;

void draw() {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glBegin(GL_QUADS);
    glTexCoord2f(0, 0);
    glVertex2i(0, 0);
    glTexCoord2f(640.0f / 1024, 0);
    glVertex2i(640, 0);
    glTexCoord2f(640.0f / 1024, 480.0f / 512);
    glVertex2i(640, 480);
    glTexCoord2f(0, 480.0f / 512);
    glVertex2i(0, 480);
    glEnd();
    glutSwapBuffers();
}

void tick(int) {
    glutPostRedisplay();
    next_frame += kFrame;
    const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(next_frame - Clock::now()).count();
    glutTimerFunc(static_cast<unsigned>(wait > 0 ? wait : 0), tick, 0);
}

}  // namespace

int main(int argc, char** argv) {
    glutInit(&argc, argv);
    glutInitDisplayMode(GLUT_DOUBLE | GLUT_RGBA | GLUT_DEPTH);
    const bool idle = argc > 1 && std::string_view(argv[1]) == "idle";
    glutInitWindowSize(640, 480);
    glutInitWindowPosition(640, idle ? 480 : 0);
    glutCreateWindow(idle ? "Idle" : "Minimal");

    std::vector<std::uint8_t> pixels(640 * 480 * 4);
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = (i % 4 == 1 && (i / 4) % 7 == 0) ? 0xAA : 0;
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1024, 512, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 640, 480, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glEnable(GL_TEXTURE_2D);
    glMatrixMode(GL_PROJECTION);
    glOrtho(0, 640, 480, 0, -1, 1);

    glutDisplayFunc(draw);
    next_frame = Clock::now();
    if (!idle) tick(0);
    glutMainLoop();
}
