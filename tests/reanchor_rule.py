"""The re-anchoring rule of the sliding-window sums, in plain Python floats, for
the references that follow the kernels' arithmetic bit for bit."""

RATIO = 32.0


def fmax(a, b):
    """std::max(a, b): a unless a < b (so a NaN second operand is ignored)."""
    return b if a < b else a


def loose(squares, peak, centred, mean, dof):
    """Shifted sums no longer resolve the window's own sum of squared deviations."""
    excess = squares + peak - RATIO * centred
    return excess > 0.0 and excess * excess > ((RATIO * RATIO) * (mean * mean)) * (centred * dof)


def loose_sum(peak, mass, count):
    """A plain running sum carried a magnitude too large for the window's Σ|x|."""
    return count * peak > RATIO * mass


class Budget:
    """Re-anchoring at window j is allowed while w · (re-anchorings so far) <= j + 4w."""

    def __init__(self, w):
        self.w = w
        self.used = 0

    def take(self, j):
        if self.w * self.used > j + 4 * self.w:
            return False
        self.used += 1
        return True
