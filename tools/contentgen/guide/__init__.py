"""Authored data of the new-player guide that its generator turns into the
guide root's content."""
