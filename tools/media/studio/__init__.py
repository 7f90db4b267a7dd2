"""What the generators of music, effects, voices and videos share: signal helpers and a small band."""
