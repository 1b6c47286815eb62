import { Box } from '@mui/material';

const gridColumns = [35, 70, 105, 140, 175, 210];
const gridRows = [20, 55, 90, 125, 160];
const accent = '#c5e9a2';

/** The banner's decorative latency trace over a grid; hidden from assistive technology. */
export function BannerDrawing() {
  return (
    <Box
      component="svg"
      viewBox="0 0 220 180"
      aria-hidden="true"
      focusable="false"
      sx={{
        position: 'absolute',
        right: -10,
        top: 36,
        width: 220,
        opacity: { xs: 0.12, sm: 0.7 },
        pointerEvents: 'none',
      }}
    >
      <g stroke="#92ba9b" opacity="0.12">
        {gridColumns.map((x) => (
          <line key={`x${String(x)}`} x1={x} y1="0" x2={x} y2="180" />
        ))}
        {gridRows.map((y) => (
          <line key={`y${String(y)}`} x1="0" y1={y} x2="220" y2={y} />
        ))}
      </g>
      <circle cx="130" cy="90" r="66" fill="none" stroke="#a6cc91" opacity="0.16" />
      <circle cx="130" cy="90" r="43" fill="none" stroke="#a6cc91" opacity="0.25" />
      <path
        d="M0 104H58L73 82L89 120L110 52L128 107L143 90H220"
        fill="none"
        stroke={accent}
        strokeWidth="2.5"
        strokeLinejoin="round"
      />
      <circle cx="143" cy="90" r="5" fill={accent} />
      <circle cx="143" cy="90" r="11" fill="none" stroke={accent} opacity="0.35" />
    </Box>
  );
}
