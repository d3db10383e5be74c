/*
 * Makes a framebuffer out of renderbuffers and leaves it bound, so that drawing goes there until
 * something else is bound; the GL context must be current at both construction and destruction.
 */
#pragma once

#include "engine/render/Gl.h"

namespace sortie {

/// A framebuffer with depth and stencil that is drawn into for as long as it lives.
class OffscreenTarget {
public:
    OffscreenTarget(int width, int height) {
        glGenFramebuffers(1, &_framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
        glGenRenderbuffers(2, _buffers);
        const auto attach = [=](GLuint buffer, GLenum format, GLenum attachment) {
            glBindRenderbuffer(GL_RENDERBUFFER, buffer);
            glRenderbufferStorage(GL_RENDERBUFFER, format, width, height);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
        };
        attach(_buffers[0], GL_RGBA8, GL_COLOR_ATTACHMENT0);
        attach(_buffers[1], GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
    }
    // A copy would hold the same GL names, and both destructors would delete them.
    OffscreenTarget(const OffscreenTarget&) = delete;
    ~OffscreenTarget() {
        // Deleting the bound framebuffer puts the binding back to framebuffer 0.
        glDeleteFramebuffers(1, &_framebuffer);
        glDeleteRenderbuffers(2, _buffers);
    }

private:
    GLuint _framebuffer = 0, _buffers[2] = {};
};

} // namespace sortie
