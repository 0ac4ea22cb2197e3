<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>QObject</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Reason:Success</source>
        <translation>原因：成功</translation>
    </message>
    <message>
        <source>Reason: Invalid node number</source>
        <translation>原因：无效的节点号</translation>
    </message>
    <message>
        <source>Reason: Invalid board number</source>
        <translation>原因：无效的板号</translation>
    </message>
    <message>
        <source>Reason: Invalid board type</source>
        <translation>原因：无效的板类型</translation>
    </message>
    <message>
        <source>Reason: Invalid other parameter</source>
        <translation>原因：无效的其他参数</translation>
    </message>
    <message>
        <source>Unknown error code[0X%1] please communication with varko corporation</source>
        <translation>未知错误码[0X%1]，请与瓦科公司联系</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>未安装</translation>
    </message>
    <message>
        <source>Link failure</source>
        <translation>链路故障</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>工作</translation>
    </message>
    <message>
        <source>Stoped</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>DSP Board</source>
        <translation>DSP板</translation>
    </message>
    <message>
        <source>SS7 Board</source>
        <translation>SS7板</translation>
    </message>
    <message>
        <source>PRI Board</source>
        <translation>PRI板</translation>
    </message>
    <message>
        <source>M3G Board</source>
        <translation>M3G板</translation>
    </message>
    <message>
        <source>Setting up the Quorlane...</source>
        <translation>正在启动 Quorlane...</translation>
    </message>
</context>
<context>
    <name>OamMainWindow</name>
    <message>
        <source>&amp;MC</source>
        <translation>MC(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>选项(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>语言(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Windows</source>
        <translation>窗口(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Tool</source>
        <translation>工具(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>MC &amp;IP Config</source>
        <translation>MC IP 配置(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;User Login</source>
        <translation>用户登录(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Modeify User PassWord</source>
        <translation>修改用户密码(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>退出(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Select all</source>
        <translation>全选(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>Delete &amp;All</source>
        <translation>全部删除(&amp;A)</translation>
    </message>
    <message>
        <source>Device &amp;List</source>
        <translation>设备列表(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Watch All Span Occupied Rate</source>
        <translation>查看所有中继占用率(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Temperature</source>
        <translation>温度(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>刷新(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;English</source>
        <translation>英文(&amp;E)</translation>
    </message>
    <message>
        <source>Simplified &amp;Chinese</source>
        <translation>简体中文(&amp;C)</translation>
    </message>
    <message>
        <source>Close &amp;All</source>
        <translation>全部关闭(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Hide Alarm Information</source>
        <translation>隐藏告警信息(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Show Alarm Information</source>
        <translation>显示告警信息(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Clear Alarm Information</source>
        <translation>清除告警信息(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Grandel Config</source>
        <translation>Grandel 配置(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <source>Alarm &amp;Parser</source>
        <translation>告警解析(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Error Lookup</source>
        <translation>错误码查询(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Firmware Revisions Lookup</source>
        <translation>固件版本查询(&amp;F)</translation>
    </message>
    <message>
        <source>RUV4000 System Boards&apos; Status Information</source>
        <translation>RUV4000 系统单板状态信息</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>就绪</translation>
    </message>
    <message>
        <source>Connecting MC...</source>
        <translation>正在连接 MC...</translation>
    </message>
</context>
<context>
    <name>RuvBoardStatusTable</name>
    <message>
        <source>Status&gt; Uninstall</source>
        <translation>状态&gt; 未安装</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>未安装</translation>
    </message>
    <message>
        <source>Status&gt; Link failure</source>
        <translation>状态&gt; 链路故障</translation>
    </message>
    <message>
        <source>Link Failure</source>
        <translation>链路故障</translation>
    </message>
    <message>
        <source>Status&gt; User stoped</source>
        <translation>状态&gt; 用户停止</translation>
    </message>
    <message>
        <source>User Request stop</source>
        <translation>用户请求停止</translation>
    </message>
    <message>
        <source>Status&gt; Stoped</source>
        <translation>状态&gt; 停止</translation>
    </message>
    <message>
        <source>Stoped</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Status&gt; Working</source>
        <translation>状态&gt; 工作</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>工作</translation>
    </message>
    <message>
        <source>Status&gt; TFFS Error</source>
        <translation>状态&gt; TFFS错误</translation>
    </message>
    <message>
        <source>Boot Failure[TFFS ERROR]</source>
        <translation>启动失败[TFFS错误]</translation>
    </message>
    <message>
        <source>Status&gt; Load App error</source>
        <translation>状态&gt; 加载应用程序错误</translation>
    </message>
    <message>
        <source>Boot Failure[LOAD APP]</source>
        <translation>启动失败[加载应用程序]</translation>
    </message>
    <message>
        <source>Status&gt; Dsp chip fatal error</source>
        <translation>状态&gt; DSP芯片致命错误</translation>
    </message>
    <message>
        <source>DSP chip fatal error</source>
        <translation>DSP芯片致命错误</translation>
    </message>
    <message>
        <source>Status&gt; Dsp chip read error</source>
        <translation>状态&gt; DSP芯片读错误</translation>
    </message>
    <message>
        <source>DSP chip read error</source>
        <translation>DSP芯片读错误</translation>
    </message>
    <message>
        <source>Status&gt; Dsp chip read and fatal error</source>
        <translation>状态&gt; DSP芯片读错误及致命错误</translation>
    </message>
    <message>
        <source>DSP chip fatal error and read error</source>
        <translation>DSP芯片致命错误及读错误</translation>
    </message>
    <message>
        <source>Status&gt; Unknown</source>
        <translation>状态&gt; 未知</translation>
    </message>
</context>
<context>
    <name>RuvSpanState</name>
    <message>
        <source>Active</source>
        <translation>激活</translation>
    </message>
    <message>
        <source>Active With Error</source>
        <translation>激活但有错误</translation>
    </message>
    <message>
        <source>Deactive</source>
        <translation>去激活</translation>
    </message>
    <message>
        <source>Active With Alarm</source>
        <translation>激活有告警</translation>
    </message>
    <message>
        <source>Deactive With Alarm</source>
        <translation>去激活有告警</translation>
    </message>
    <message>
        <source>Uninstall, Unknow</source>
        <translation>未安装、未知</translation>
    </message>
</context>
<context>
    <name>M3gcStatinfoTabPage</name>
    <message>
        <source>Voice Number </source>
        <translation>语音数 </translation>
    </message>
    <message>
        <source>Video Number </source>
        <translation>视频数 </translation>
    </message>
    <message>
        <source>Voice Conference Number </source>
        <translation>语音会议数 </translation>
    </message>
    <message>
        <source>Video Mixer Number </source>
        <translation>视频混合数 </translation>
    </message>
    <message>
        <source>H324M Number  </source>
        <translation>H324M数  </translation>
    </message>
    <message>
        <source>Playing Number  </source>
        <translation>放音数  </translation>
    </message>
    <message>
        <source>Recording Number </source>
        <translation>录音数 </translation>
    </message>
</context>
<context>
    <name>RuvAgStatinfoPage</name>
    <message>
        <source>O-Ring Number </source>
        <translation>O-振铃次数 </translation>
    </message>
    <message>
        <source>O-Pick Up Number </source>
        <translation>O-摘机次数 </translation>
    </message>
    <message>
        <source>O-Pick Down Number </source>
        <translation>O-挂机次数 </translation>
    </message>
    <message>
        <source>S-Ring Number </source>
        <translation>S-振铃次数 </translation>
    </message>
    <message>
        <source>S-Pick Up Number </source>
        <translation>S-摘机次数 </translation>
    </message>
    <message>
        <source>S-Pick Down Number </source>
        <translation>S-挂机次数 </translation>
    </message>
</context>
<context>
    <name>RuvCapWatchallChannelStatinfoDlg</name>
    <message>
        <source>All CAP Channel Statistics Info</source>
        <translation>全部CAP通道统计信息</translation>
    </message>
    <message>
        <source> RUV Node No </source>
        <translation> RUV节点号 </translation>
    </message>
    <message>
        <source> Board No </source>
        <translation> 板号 </translation>
    </message>
    <message>
        <source>Channel No</source>
        <translation>通道号</translation>
    </message>
    <message>
        <source>Decode Bytes</source>
        <translation>解码字节数</translation>
    </message>
    <message>
        <source>Hdlc Number </source>
        <translation>HDLC数 </translation>
    </message>
    <message>
        <source>Frame Error Number </source>
        <translation>帧错误数 </translation>
    </message>
    <message>
        <source>Filtered Number </source>
        <translation>过滤数 </translation>
    </message>
    <message>
        <source>Send To Prd Number </source>
        <translation>发送到PRD数 </translation>
    </message>
</context>
<context>
    <name>RuvMbStatinfoPage</name>
    <message>
        <source>SyncClkSwitchCount </source>
        <translation>同步时钟切换次数 </translation>
    </message>
</context>
<context>
    <name>RuvPriWatchallDChannelStatinfoDlg</name>
    <message>
        <source>All D-Channel Statistics Info</source>
        <translation>全部D通道统计信息</translation>
    </message>
    <message>
        <source>RUV Node No </source>
        <translation>RUV节点号 </translation>
    </message>
    <message>
        <source> Board No </source>
        <translation> 板号 </translation>
    </message>
    <message>
        <source>Channel Id</source>
        <translation>通道号</translation>
    </message>
    <message>
        <source>Frame Sent</source>
        <translation>发送帧</translation>
    </message>
    <message>
        <source>Frame Receive</source>
        <translation>接收帧</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
</context>
<context>
    <name>RuvSS7WatchallChannelStatinfoDlg</name>
    <message>
        <source>All Link Statistics Info</source>
        <translation>全部链路统计信息</translation>
    </message>
    <message>
        <source> RUV Node No </source>
        <translation> RUV节点号 </translation>
    </message>
    <message>
        <source> Board No </source>
        <translation> 板号 </translation>
    </message>
    <message>
        <source>Channel Id</source>
        <translation>通道号</translation>
    </message>
    <message>
        <source>Frame Sent</source>
        <translation>发送帧</translation>
    </message>
    <message>
        <source>Frame Receive</source>
        <translation>接收帧</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
</context>
<context>
    <name>RuvStatinfoTabPage</name>
    <message>
        <source>Conference Number </source>
        <translation>会议数 </translation>
    </message>
    <message>
        <source>Playing Number </source>
        <translation>放音数 </translation>
    </message>
    <message>
        <source>Recording Number </source>
        <translation>录音数 </translation>
    </message>
    <message>
        <source>ToneDet Number </source>
        <translation>信号音检测数 </translation>
    </message>
    <message>
        <source>Fsk Number </source>
        <translation>FSK数 </translation>
    </message>
    <message>
        <source>Channel No </source>
        <translation>通道号 </translation>
    </message>
    <message>
        <source>Decode Bytes </source>
        <translation>解码字节数 </translation>
    </message>
    <message>
        <source>Hdlc Number </source>
        <translation>HDLC数 </translation>
    </message>
    <message>
        <source>Frame Error Number </source>
        <translation>帧错误数 </translation>
    </message>
    <message>
        <source>Filtered Number </source>
        <translation>过滤数 </translation>
    </message>
    <message>
        <source>Send To Prd Number </source>
        <translation>发送到PRD数 </translation>
    </message>
    <message>
        <source>Chip Reset Count </source>
        <translation>芯片复位次数 </translation>
    </message>
    <message>
        <source>Alarmed Number </source>
        <translation>告警数 </translation>
    </message>
    <message>
        <source>Setup Out </source>
        <translation>Setup出 </translation>
    </message>
    <message>
        <source>Setup In </source>
        <translation>Setup入 </translation>
    </message>
    <message>
        <source>Alerting out </source>
        <translation>Alerting出 </translation>
    </message>
    <message>
        <source>Alerting In </source>
        <translation>Alerting入 </translation>
    </message>
    <message>
        <source>Connect Out </source>
        <translation>Connect出 </translation>
    </message>
    <message>
        <source>Connect In </source>
        <translation>Connect入 </translation>
    </message>
    <message>
        <source>DropCall </source>
        <translation>掉话数 </translation>
    </message>
    <message>
        <source>D-Channel Id </source>
        <translation>D通道号 </translation>
    </message>
    <message>
        <source>Frame Sent </source>
        <translation>发送帧 </translation>
    </message>
    <message>
        <source>Frame Receive</source>
        <translation>接收帧</translation>
    </message>
    <message>
        <source>Error </source>
        <translation>错误 </translation>
    </message>
    <message>
        <source>IAM Out </source>
        <translation>IAM出 </translation>
    </message>
    <message>
        <source>IAM In </source>
        <translation>IAM入 </translation>
    </message>
    <message>
        <source>ACM Out </source>
        <translation>ACM出 </translation>
    </message>
    <message>
        <source>ACM In </source>
        <translation>ACM入 </translation>
    </message>
    <message>
        <source>ANM Out </source>
        <translation>ANM出 </translation>
    </message>
    <message>
        <source>ANM In </source>
        <translation>ANM入 </translation>
    </message>
    <message>
        <source>Channel Id </source>
        <translation>通道号 </translation>
    </message>
    <message>
        <source>Frame Receive </source>
        <translation>接收帧 </translation>
    </message>
    <message>
        <source>Invite Out </source>
        <translation>Invite出 </translation>
    </message>
    <message>
        <source>Invite In </source>
        <translation>Invite入 </translation>
    </message>
    <message>
        <source>Informational Out </source>
        <translation>临时响应出 </translation>
    </message>
    <message>
        <source>Informational In </source>
        <translation>临时响应入 </translation>
    </message>
    <message>
        <source>Answer Out </source>
        <translation>应答出 </translation>
    </message>
    <message>
        <source>Answer In </source>
        <translation>应答入 </translation>
    </message>
    <message>
        <source>Redirection Out </source>
        <translation>重定向出 </translation>
    </message>
    <message>
        <source>Redirection In </source>
        <translation>重定向入 </translation>
    </message>
    <message>
        <source>Redirection Fail Out </source>
        <translation>重定向失败出 </translation>
    </message>
    <message>
        <source>Redirection Fail In </source>
        <translation>重定向失败入 </translation>
    </message>
    <message>
        <source>Server Fail Out </source>
        <translation>服务器失败出 </translation>
    </message>
    <message>
        <source>Server Fail In </source>
        <translation>服务器失败入 </translation>
    </message>
    <message>
        <source>Global Fail Out </source>
        <translation>全局失败出 </translation>
    </message>
    <message>
        <source>Global Fail In </source>
        <translation>全局失败入 </translation>
    </message>
    <message>
        <source>Register Out </source>
        <translation>注册出 </translation>
    </message>
    <message>
        <source>Register In </source>
        <translation>注册入 </translation>
    </message>
    <message>
        <source>Watch All</source>
        <translation>查看全部</translation>
    </message>
</context>
<context>
    <name>StatinfoGeneralView</name>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>Public Info</source>
        <translation>公共信息</translation>
    </message>
    <message>
        <source>Total </source>
        <translation>总数 </translation>
    </message>
    <message>
        <source>Available Number </source>
        <translation>可用数 </translation>
    </message>
    <message>
        <source>Occupied Number </source>
        <translation>占用数 </translation>
    </message>
    <message>
        <source>Occupied Rate </source>
        <translation>占用率 </translation>
    </message>
    <message>
        <source>Start Rate </source>
        <translation>启动率 </translation>
    </message>
</context>
<context>
    <name>StatinfoTabPage</name>
    <message>
        <source>Private Info</source>
        <translation>私有信息</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>复位</translation>
    </message>
    <message>
        <source>Refresh Interval</source>
        <translation>刷新间隔</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Manually Refresh</source>
        <translation>手动刷新</translation>
    </message>
</context>
<context>
    <name>RuvChassisNodeDialog</name>
    <message>
        <source>RUV4000 Node property</source>
        <translation>RUV4000 节点属性</translation>
    </message>
    <message>
        <source>RUV6000 Node property</source>
        <translation>RUV6000 节点属性</translation>
    </message>
    <message>
        <source>RUV Node No</source>
        <translation>RUV 节点号</translation>
    </message>
    <message>
        <source>Status&gt;</source>
        <translation>状态&gt;</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP：</translation>
    </message>
    <message>
        <source>NetMask:</source>
        <translation>子网掩码：</translation>
    </message>
    <message>
        <source>Modify IP Address</source>
        <translation>修改IP地址</translation>
    </message>
    <message>
        <source>&amp;Activate</source>
        <translation>激活(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Deactivate</source>
        <translation>去激活(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Modify IP</source>
        <translation>修改IP(&amp;M)</translation>
    </message>
    <message>
        <source>Active </source>
        <translation>激活 </translation>
    </message>
    <message>
        <source>Deactive </source>
        <translation>去激活 </translation>
    </message>
</context>
<context>
    <name>RuvBoardCard</name>
    <message>
        <source>Info:file22222[%s][line%d]ruv4000PropertyCfgDlgPtr==NULL</source>
        <translation>信息：文件22222[%s][行%d]ruv4000PropertyCfgDlgPtr==NULL</translation>
    </message>
    <message>
        <source>RUV4000 Mother Board</source>
        <translation>RUV4000 母板</translation>
    </message>
    <message>
        <source>Info:file[%s][line%d]ruv4000PropertyCfgDlgPtr==NULL</source>
        <translation>信息：文件[%s][行%d]ruv4000PropertyCfgDlgPtr==NULL</translation>
    </message>
    <message>
        <source>Info:file22222[%s][line%d]ruv6000PropertyCfgDlgPtr==NULL</source>
        <translation>信息：文件22222[%s][行%d]ruv6000PropertyCfgDlgPtr==NULL</translation>
    </message>
    <message>
        <source>RUV6000 Mother Board</source>
        <translation>RUV6000 母板</translation>
    </message>
    <message>
        <source>Info:file[%s][line%d]ruv6000PropertyCfgDlgPtr==NULL</source>
        <translation>信息：文件[%s][行%d]ruv6000PropertyCfgDlgPtr==NULL</translation>
    </message>
    <message>
        <source>Error: [%s][line%d]</source>
        <translation>错误：[%s][行%d]</translation>
    </message>
</context>
<context>
    <name>RuvMainBoardIcon</name>
    <message>
        <source>Warning: Stop this mother board, the connection with MC will be lost. All daughter board on it will be lost too at this time. Do you continue?</source>
        <translation>警告：停止此母板将断开与MC的连接，其上所有子板也将同时断开。是否继续？</translation>
    </message>
    <message>
        <source>Error: Stop mother board[%1.%2] failure [%3]!</source>
        <translation>错误：停止母板[%1.%2]失败[%3]！</translation>
    </message>
    <message>
        <source>Info: Stop mother board[%1.%2] success!</source>
        <translation>信息：停止母板[%1.%2]成功！</translation>
    </message>
    <message>
        <source>Warning: Reset this mother board, the connection with MC will be lost. On reseting, all daughter boardon it will be reset at the time. Do you continue?</source>
        <translation>警告：复位此母板将断开与MC的连接，复位时其上所有子板将同时复位。是否继续？</translation>
    </message>
    <message>
        <source>Info: Reset Mother Board[%1.%2] Failure [%3]!</source>
        <translation>信息：复位母板[%1.%2]失败[%3]！</translation>
    </message>
    <message>
        <source>Info: Reset Mother Board[%1.%2] Success!</source>
        <translation>信息：复位母板[%1.%2]成功！</translation>
    </message>
</context>
<context>
    <name>Ruv4000MainBoardIcon</name>
    <message>
        <source>&amp;Property...</source>
        <translation>属性(&amp;P)...</translation>
    </message>
    <message>
        <source>&amp;Stop...</source>
        <translation>停止(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Reset...</source>
        <translation>复位(&amp;R)...</translation>
    </message>
    <message>
        <source>&amp;Update Firmware...</source>
        <translation>升级固件(&amp;U)...</translation>
    </message>
    <message>
        <source>Show &amp;Fand And Temperature</source>
        <translation>显示风扇和温度(&amp;F)</translation>
    </message>
</context>
<context>
    <name>Ruv6000MainBoardIcon</name>
    <message>
        <source>&amp;Property</source>
        <translation>属性(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>停止(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>复位(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Update Firmware</source>
        <translation>升级固件(&amp;U)</translation>
    </message>
    <message>
        <source>Show &amp;Fand And Temperature</source>
        <translation>显示风扇和温度(&amp;F)</translation>
    </message>
</context>
<context>
    <name>RuvBoardTagIcon</name>
    <message>
        <source>&amp;Link (FXO-FXS)</source>
        <translation>连接(FXO-FXS)(&amp;L)</translation>
    </message>
    <message>
        <source>Loop&amp;Back</source>
        <translation>环回(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Reset All</source>
        <translation>全部复位(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>复位(&amp;R)</translation>
    </message>
    <message>
        <source>Error: Get Link(No.%1) status failure! For [%2]</source>
        <translation>错误：获取连接(编号%1)状态失败！原因[%2]</translation>
    </message>
    <message>
        <source>Error: Get loopback(No.%1) status failure! For [%2]!</source>
        <translation>错误：获取环回(编号%1)状态失败！原因[%2]！</translation>
    </message>
    <message>
        <source>Error: Link(FXO-FXS):(No.%1-%2)failure! For [%3]</source>
        <translation>错误：连接(FXO-FXS)：(编号%1-%2)失败！原因[%3]</translation>
    </message>
    <message>
        <source>Error: LoopBack(No.%1)failure! For [%2]</source>
        <translation>错误：环回(编号%1)失败！原因[%2]</translation>
    </message>
    <message>
        <source>Error: brdno[%1]!</source>
        <translation>错误：板号[%1]！</translation>
    </message>
    <message>
        <source>Error: reset failure [%1]!</source>
        <translation>错误：复位失败[%1]！</translation>
    </message>
    <message>
        <source>Info: reset success !</source>
        <translation>信息：复位成功！</translation>
    </message>
</context>
</TS>
